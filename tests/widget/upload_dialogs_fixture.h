#pragma once

#include "base/build_settings.h"
#include "navigation/navigator.h"
#include "platform/file_chooser.h"
#include "support/console_capture.h"
#include "support/fake_backend.h"
#include "support/fake_file_chooser.h"
#include "support/signed_in_window.h"
#include "support/wait.h"
#include "widget/inputField/dropdown.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ulvo::test {

// A teacher's window over the fake backend with a page beneath the dialogs, the fake file
// dialog and real files to pick.
class UploadDialogs : public ::testing::Test {
public:
    void SetUp() override
    {
        page = new QLabel(QStringLiteral("page"));
        win.w.navigator()->push(page, Transition::None);
        settleEvents();
        m_routes = nav()->routes().size();
    }
    void TearDown() override { BuildSettings::setCurrent(m_settings); }

    Navigator* nav() const { return win.w.navigator(); }
    FakeBackend& backend() { return win.backend; }
    FakeFileChooser& chooser() { return m_chooser.as<FakeFileChooser>(); }
    QStringList toasts() const { return win.toastsWithKind(); }
    QString lastToast() const { return toasts().isEmpty() ? QString() : toasts().back(); }
    // The page is on top again: every dialog closed, nothing beneath went.
    bool onlyThePage() const
    {
        return nav()->routes().size() == m_routes && nav()->topContent() == page;
    }

    void signInWithToken(const QString& token)
    {
        LoginResponseModelResult user = signedInUser(1);
        user.token = token;
        win.signIn(user);
    }

    // A real file under a folder of its own, so that two picks may share a name.
    QString file(const QString& name, const QByteArray& bytes = "%PDF-1.4")
    {
        const QString folder = m_dir.filePath(QString::number(++m_folders));
        QDir().mkpath(folder);
        const QString path = folder + QLatin1Char('/') + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QString missingFile(const QString& name) const { return m_dir.filePath(name); }

    // The API host points at a port where nothing listens, until the test ends.
    void serverGone()
    {
        BuildSettings s = BuildSettings::current();
        {
            FakeBackend stopped;
            s.apiBaseUrl = stopped.baseUrl() + QStringLiteral("/");
        }
        BuildSettings::setCurrent(s);
    }

    std::vector<RecordedRequest> requestsTo(const std::string& path) const
    {
        std::vector<RecordedRequest> out;
        for (const auto& r : win.backend.requests())
            if (r.rawPath == path)
                out.push_back(r);
        return out;
    }

    static std::vector<std::string> partNames(const RecordedRequest& req)
    {
        std::vector<std::string> names;
        for (const auto& p : req.parts)
            names.push_back(p.name);
        return names;
    }
    static std::string partText(const RecordedRequest& req, const std::string& name)
    {
        for (const auto& p : req.parts)
            if (p.name == name)
                return p.content;
        return "<absent>";
    }
    // The file names of the "files" parts, in order.
    static std::vector<std::string> fileNames(const RecordedRequest& req)
    {
        std::vector<std::string> names;
        for (const auto& p : req.parts)
            if (p.name == "files")
                names.push_back(p.filename);
        return names;
    }

    // The user picks the entry with this label.
    static ::testing::AssertionResult choose(Dropdown* field, const QString& label)
    {
        if (!field->comboBox()->isEnabled())
            return ::testing::AssertionFailure() << "disabled: " << label.toStdString();
        const auto& entries = field->entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].label == label) {
                emit field->comboBox()->activated(static_cast<int>(i));
                settleEvents(2);
                return ::testing::AssertionSuccess();
            }
        }
        return ::testing::AssertionFailure() << "no entry " << label.toStdString();
    }

    SignedInWindow win{1000, signedInUser(1)};
    ConsoleCapture console;
    QLabel* page = nullptr;

private:
    ScopedLayer<FileChooser> m_chooser{std::make_unique<FakeFileChooser>()};
    BuildSettings m_settings = BuildSettings::current();
    QTemporaryDir m_dir;
    int m_folders = 0;
    std::size_t m_routes = 0;
};

} // namespace ulvo::test
