/*
 * Folds actions into the state of the class being previewed or attended, and adds the files of an
 * upload to it. The thunk reads the files from loose JSON, builds the complete new list and
 * dispatches it. The reducer can then replace whole fields with the action's value, and an action
 * of a type it does not test for leaves the state unchanged.
 */
#include "socket/redux/preview_data_redux.h"

#include "base/logging.h"
#include "base/text_form.h"
#include "redux/AppState.h"

#include <QDebug>

namespace ulvo {

QString PreviewDataAppState::toString() const
{
    // The record is given by type name alone, so its contents stay out of the text. An absent
    // share prints as null, which keeps it apart from a share of 0.
    return text::form(
        "PreviewDataAppState",
        {{"previewData", text::record("LecturesDetailResponseModelData")},
         {"previewDataFiles", text::ofRecords(previewDataFiles, "LiveClassRoomFile")},
         {"joinPending", text::of(joinPending)},
         {"latestUpload", text::of(static_cast<std::int64_t>(latestUpload))},
         {"uploadShare", uploadShare ? text::of(*uploadShare) : QStringLiteral("null")}});
}

void previewDataReducer(PreviewDataAppState& state, const Action& action)
{
    if (const auto* a = action.action_cast<previewdata::UpdatePreviewData>())
        state.previewData = a->value;
    else if (const auto* a = action.action_cast<previewdata::UpdatePreviewDataFiles>())
        state.previewDataFiles = a->value;
    else if (const auto* a = action.action_cast<previewdata::UpdateJoinPending>())
        state.joinPending = a->value;
    else if (const auto* a = action.action_cast<previewdata::UpdateUploadShare>()) {
        // Number and share change in one action, so upload 3 is not seen with the share of upload
        // 2.
        state.latestUpload = a->upload;
        state.uploadShare = a->share;
    }
}

Thunk<AppState> addFileToPreviewData(json::Value data)
{
    return [data = std::move(data)](std::shared_ptr<Store<AppState>> store) {
        // The tests run left to right: null data stops at the first, before any key is looked up.
        const bool usable = data.is_object() && data.contains("files") && data["files"].is_array();
        if (!usable) {
            qCInfo(lcLive).noquote() << "Error: 'files' key not found, is null, or not a list.";
            return;
        }
        std::vector<LiveClassRoomFile> added;
        // The state is untouched until the reading has succeeded, so a ReadError adds none of this
        // upload's files.
        try {
            added = json::readList<LiveClassRoomFile>(data["files"], "files",
                                                      LiveClassRoomFile::fromJson, kMaxUploadFiles);
        } catch (const json::ReadError& e) {
            qCWarning(lcLive).noquote() << "Uploaded files dropped:" << e.what();
            return;
        }
        // Read when the thunk runs, not when it is made, so files added in between are kept.
        std::vector<LiveClassRoomFile> next = store->state().previewDataAppState.previewDataFiles;
        next.insert(next.end(), added.begin(), added.end());
        store->dispatch(previewdata::UpdatePreviewDataFiles{std::move(next)});
    };
}

} // namespace ulvo
