#pragma once

#include <QCoroTask>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

class QPushButton;
class QToolButton;

namespace ulvo {

class PageStrip;
class UndismissableDialog;

// The three introduction pages of a narrow window with nobody signed in. It ends on the
// sign-in form; on creation it checks the client version (no token check here).
class OnboardingScreen : public QWidget {
    Q_OBJECT
public:
    explicit OnboardingScreen(QWidget* parent = nullptr);

    int currentIndex() const { return m_currentIndex; }
    // The pages' "image", "title" and "description".
    const std::vector<QMap<QString, QString>>& pages() const { return m_pages; }
    PageStrip* pageStrip() const { return m_strip; }
    QToolButton* backButton() const { return m_back; }
    QPushButton* skipButton() const { return m_skip; }
    QPushButton* nextButton() const { return m_next; }
    // The row of dots under the page's description.
    QWidget* dotsOf(int page) const;

    // A dot of the row: 18 wide and blue for the current page, 10 wide and grey otherwise.
    QWidget* buildDot(int index) const;

    void _onNextButton();
    void _onSkipButton();
    void _onBackwardButton();

signals:
    // The start-up checks have ended: answered, failed, or dropped for a closed screen.
    void checksEnded();

private:
    static QCoro::Task<> _initializeChecks(QPointer<OnboardingScreen> self);
    static QCoro::Task<> _checkForNewVersion(QPointer<OnboardingScreen> self);
    void _showDialog(UndismissableDialog* dialog);

    QWidget* buildPage(const QMap<QString, QString>& page, int index);
    void render();

    std::vector<QMap<QString, QString>> m_pages;
    int m_currentIndex = 0;
    PageStrip* m_strip = nullptr;
    QToolButton* m_back = nullptr;
    QPushButton* m_skip = nullptr;
    QPushButton* m_next = nullptr;
    std::vector<QWidget*> m_dotRows;
};

} // namespace ulvo
