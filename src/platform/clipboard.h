#pragma once

#include <QString>

#include <memory>

namespace ulvo {

// The system clipboard's text. The real layer needs the GUI: reach it from ui code.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void setText(const QString& text) = 0;
    virtual QString text() const = 0;

    static std::unique_ptr<Clipboard> createDefault();
};

} // namespace ulvo
