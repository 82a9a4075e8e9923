#pragma once

#include "platform/ui/pdf_view.h"
#include "support/live_list.h"

#include <QByteArray>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

namespace ulvo::test {

// A document view that records what it is told and raises the events a test asks for.
class FakePdfViewController : public PdfViewController {
public:
    explicit FakePdfViewController(LiveList<FakePdfViewController>& live);
    ~FakePdfViewController() override;

    void setDelegate(PdfViewDelegate d) override { delegate = std::move(d); }
    void loadDocument(QByteArray pdf) override { loads.push_back(std::move(pdf)); }
    qreal zoomLevel() const override { return zoom; }
    void setZoomLevel(qreal level) override
    {
        zoom = level;
        fitted = false;
    }
    void fitToWidth() override { fitted = true; }
    void setPanMode(bool on) override { panMode = on; }
    QWidget* widget() override;

    void finishLoading(int pageCount);
    void failLoading();            // the bytes did not read
    void showPage(int pageNumber); // counted from 1

    PdfViewDelegate delegate;
    std::vector<QByteArray> loads;
    qreal zoom = 1.0;
    bool panMode = false;
    bool fitted = false;

private:
    LiveList<FakePdfViewController>& m_live;
    QPointer<QWidget> m_view;
};

// The PDF view layer for screens under test: no PDF library, every controller kept track of.
class FakePdfViewPlatform : public PdfViewPlatform {
public:
    std::unique_ptr<PdfViewController> createController() override;

    const std::vector<FakePdfViewController*>& controllers() const { return m_live.items(); }
    FakePdfViewController* last() const { return m_live.last(); }
    int created() const { return m_live.created(); }

private:
    LiveList<FakePdfViewController> m_live;
};

} // namespace ulvo::test
