#pragma once

#include "platform/file_chooser.h"

#include <deque>
#include <vector>

namespace ulvo::test {

// Answers file dialogs from a queue the test fills (a cancel when it is empty) and records
// every request.
class FakeFileChooser : public FileChooser {
public:
    QCoro::Task<FileChoice> choose(FileRequest request) override
    {
        requests.push_back(request);
        if (answers.empty())
            co_return FileChoice::cancel();
        FileChoice next = answers.front();
        answers.pop_front();
        co_return next;
    }

    // Queues a pick of these paths (names are the paths' last parts).
    void answerPick(const QStringList& paths)
    {
        FileChoice c;
        c.status = FileChoice::Status::Picked;
        for (const QString& p : paths)
            c.files.push_back(PlatformFile{p, p.section(QLatin1Char('/'), -1)});
        answers.push_back(c);
    }
    void answerCancel() { answers.push_back(FileChoice::cancel()); }
    void answerFailure(const QString& why) { answers.push_back(FileChoice::failure(why)); }

    std::deque<FileChoice> answers;
    std::vector<FileRequest> requests;
};

} // namespace ulvo::test
