// Every case runs in its own process (ctest), where it may make the one application object.

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <glog/logging.h>
#include <gtest/gtest.h>

#include <QEvent>
#include <QAbstractButton>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Support/ApplicationDialogs.h"
#include "Gui/Frontkit/tests/application/ProgramArguments.h"
#include "tests/support/LogRecorder.h"

using Ordane::Gui::AlertBox;
using Ordane::Gui::Application;
using Ordane::Gui::ApplicationDialogs;
using Ordane::Testing::LogRecorder;

namespace {

// Its event handler throws for every event.
class ThrowingReceiver : public QObject {
public:
    bool event(QEvent*) override { throw std::runtime_error("handler broke"); }
};

// sendEvent delivers synchronously, so the receiver throws inside this call. The tests go on after
// it, which they can only do if the application catches the exception on the way.
void Fail(ThrowingReceiver& receiver)
{
    // The event may live on the stack because sendEvent, unlike postEvent, does not take ownership
    // of it.
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &event);
}

// Counts the modal message boxes shown and answers each from a zero-timer with OK, after the given action.
class AlertAnswerer : public QObject {
public:
    explicit AlertAnswerer(boost::function<void()> whileOpen) : m_whileOpen(std::move(whileOpen))
    {
        // A filter on the application object sees the events of its widgets, so boxes created
        // later are caught too. qApp must already exist: the tests declare the application first,
        // and the answerer is then also destroyed before it.
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(watched);
        // Child widgets get Show events as well; the cast drops them, and boxes that are not modal
        // are left unanswered.
        if (event->type() != QEvent::Show || !box || !box->isModal())
            return false;
        ++shown;
        texts.push_back(box->text().toStdString());
        titles.push_back(box->windowTitle().toStdString());
        // The click is put off because the box is still being shown here. Passing the box as the
        // timer's context cancels the call if the box is destroyed first.
        QTimer::singleShot(0, box, [this, box] {
            if (m_whileOpen)
                m_whileOpen();
            box->button(QMessageBox::Ok)->click();
        });
        // False lets the box process its own Show event; true would swallow it.
        return false;
    }

    int shown = 0;
    std::vector<std::string> texts;
    std::vector<std::string> titles;

private:
    const boost::function<void()> m_whileOpen;
};

// An application with the framework's dialogs, as the program builds it.
class AlertingApplication : public Application {
public:
    AlertingApplication() : Application(g_argc, g_argv) { SetDialogs(std::make_unique<ApplicationDialogs>()); }
};

// Runs the event loop until everything already posted, the alerts with their answers among them, has run.
void RunPostedEvents()
{
    QEventLoop loop;
    // If an alert runs a nested event loop, this quit may fire inside it; the outer loop then ends
    // as soon as the nested one has returned.
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(UnhandledException, IsLoggedHandedToTheHandlerAndShownInOneAlert)
{
    AlertingApplication application;
    std::vector<std::exception_ptr> handled;
    application.SetUnhandledExceptionHandler([&handled](std::exception_ptr exception) {
        handled.push_back(exception);
    });
    // With an empty action the answerer goes straight to the click.
    AlertAnswerer alerts({});
    ThrowingReceiver receiver;
    LogRecorder errors(google::GLOG_ERROR);

    Fail(receiver);
    EXPECT_EQ(alerts.shown, 0) << "never shown from inside the failed handler";
    RunPostedEvents();

    const std::vector<std::string> messages = errors.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages.front().find("handler broke"), std::string::npos) << messages.front();
    ASSERT_EQ(handled.size(), 1u);
    // Rethrowing after the failed handler has long returned shows that the pointer kept the
    // exception alive with its original type.
    EXPECT_THROW(std::rethrow_exception(handled.front()), std::runtime_error);
    ASSERT_EQ(alerts.shown, 1);
    EXPECT_EQ(alerts.texts.front(), "An unexpected error has occurred. The details have been written to the log.");
    EXPECT_EQ(alerts.titles.front(), AlertBox::tr("Error").toStdString());
}

TEST(UnhandledException, FailuresWhileTheAlertIsOpenAreOnlyLoggedAndHandled)
{
    AlertingApplication application;
    int handled = 0;
    application.SetUnhandledExceptionHandler([&handled](std::exception_ptr) { ++handled; });
    ThrowingReceiver receiver;
    // The receiver is declared before the answerer, whose action refers to it.
    AlertAnswerer alerts([&receiver] {
        // These failures come while the first box is still waiting for its answer.
        for (int i = 0; i < 3; ++i)
            Fail(receiver);
    });
    LogRecorder errors(google::GLOG_ERROR);

    Fail(receiver);
    RunPostedEvents();
    // An alert scheduled by the later failures would come now.
    RunPostedEvents();

    // One failure before the alert and three during it make four log records and four handler
    // calls, but a single box.
    EXPECT_EQ(errors.Messages().size(), 4u);
    EXPECT_EQ(handled, 4);
    EXPECT_EQ(alerts.shown, 1);
}

TEST(UnhandledException, AFailingHandlerIsLoggedAndTheAlertStillComes)
{
    AlertingApplication application;
    application.SetUnhandledExceptionHandler([](std::exception_ptr) { throw std::logic_error("report broke"); });
    AlertAnswerer alerts({});
    ThrowingReceiver receiver;
    LogRecorder errors(google::GLOG_ERROR);

    Fail(receiver);
    RunPostedEvents();

    const std::vector<std::string> messages = errors.Messages();
    // The original failure is logged first and the handler's own exception second, which is why
    // the last message is searched for its text.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages.back().find("report broke"), std::string::npos) << messages.back();
    EXPECT_EQ(alerts.shown, 1);
}

TEST(UnhandledException, WithoutDialogsIsOnlyLoggedAndHandled)
{
    // The plain base class is used, without the SetDialogs call that AlertingApplication makes, so
    // there is nothing to show an alert with.
    Application application(g_argc, g_argv);
    int handled = 0;
    application.SetUnhandledExceptionHandler([&handled](std::exception_ptr) { ++handled; });
    AlertAnswerer alerts({});
    ThrowingReceiver receiver;
    LogRecorder errors(google::GLOG_ERROR);

    Fail(receiver);
    RunPostedEvents();

    EXPECT_EQ(errors.Messages().size(), 1u);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(alerts.shown, 0);
}

} // namespace
