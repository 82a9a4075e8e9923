#include "platform/ui/pdf_view.h"

#include "platform/ui/platform_module.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

namespace ulvo {

namespace {

// Stands in for every document when the module cannot be loaded: the notice.
class UnavailablePdfViewController : public PdfViewController {
public:
    ~UnavailablePdfViewController() override { delete m_notice; }
    // The delegate is dropped, so neither a loaded nor a failed callback comes; callers learn of
    // the missing module from moduleMissing.
    void setDelegate(PdfViewDelegate) override {}
    void loadDocument(QByteArray) override {}
    qreal zoomLevel() const override { return m_zoom; }
    void setZoomLevel(qreal level) override { m_zoom = level; }
    void fitToWidth() override {}
    void setPanMode(bool) override {}
    QWidget* widget() override
    {
        // Made on first request, and again if a parent widget has deleted the earlier one.
        if (!m_notice)
            m_notice = moduleMissingNotice();
        return m_notice;
    }

private:
    qreal m_zoom = 1.0;
    QPointer<QLabel> m_notice;
};

class ModulePdfViewPlatform : public PdfViewPlatform {
public:
    std::unique_ptr<PdfViewController> createController() override
    {
        if (PdfViewPlatform* real = module())
            return real->createController();
        return std::make_unique<UnavailablePdfViewController>();
    }
    bool moduleMissing() override { return !module(); }

private:
    static PdfViewPlatform* module()
    {
        return qobject_cast<PdfViewPlatform*>(loadPlatformModule(QStringLiteral("ulvo_pdf")));
    }
};

} // namespace

std::unique_ptr<PdfViewPlatform> PdfViewPlatform::createDefault()
{
    return std::make_unique<ModulePdfViewPlatform>();
}

} // namespace ulvo
