#include "platform/ui/pdf_view.h"

#include "platform/ui/platform_module.h"

#include <QPointer>
#include <QWidget>

namespace ulvo {

namespace {

// Stands in for every document when the module cannot be loaded: an empty view.
class UnavailablePdfViewController : public PdfViewController {
public:
    ~UnavailablePdfViewController() override { delete m_view; }
    void setDelegate(PdfViewDelegate) override {}
    void loadDocument(QByteArray) override {}
    qreal zoomLevel() const override { return m_zoom; }
    void setZoomLevel(qreal level) override { m_zoom = level; }
    void fitToWidth() override {}
    void setPanMode(bool) override {}
    QWidget* widget() override
    {
        if (!m_view)
            m_view = new QWidget;
        return m_view;
    }

private:
    qreal m_zoom = 1.0;
    QPointer<QWidget> m_view;
};

class ModulePdfViewPlatform : public PdfViewPlatform {
public:
    std::unique_ptr<PdfViewController> createController() override
    {
        if (auto* module =
                qobject_cast<PdfViewPlatform*>(loadPlatformModule(QStringLiteral("ulvo_pdf"))))
            return module->createController();
        return std::make_unique<UnavailablePdfViewController>();
    }
};

} // namespace

std::unique_ptr<PdfViewPlatform> PdfViewPlatform::createDefault()
{
    return std::make_unique<ModulePdfViewPlatform>();
}

} // namespace ulvo
