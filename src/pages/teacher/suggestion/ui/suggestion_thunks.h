#pragma once

#include "base/load_latest.h"
#include "base/store.h"
#include "pages/teacher/suggestion/suggestion_redux.h"

#include <QWidget>

#include <cstdint>

namespace ulvo::suggestion {

// Loads one page (counted from 1) of ten suggestions. Only the newest load of the page that
// `context` belongs to is stored; any other outcome is silent and stores nothing.
Thunk<SuggestionAppState> getAllFeedback(QWidget* context, int page);
Thunk<SuggestionAppState> getAllFeedback(QWidget* context, int page, LoadTicket ticket);

// Deletes one suggestion; on success toasts and reloads the page shown.
Thunk<SuggestionAppState> deleteAssignment(QWidget* context, std::int64_t id);

} // namespace ulvo::suggestion
