/*
 * Takes a support request from the form to its outcome in steps linked by signals. OnSend checks
 * and stores the fields and starts CollectInfo on the thread pool; the watcher then calls
 * OnCollectFinished on the GUI thread, which passes the archive to the sender, and the sender's
 * Finished leads to OnSendFinished. The collection runs even when no diagnostics are wanted, so
 * both cases take the same path. m_collecting tells the destructor whether an archive is still
 * waiting to be taken.
 */
#include "Gui/Frontkit/Support/HelpMeDialog.h"

#include <stdexcept>
#include <string>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <QDesktopServices>
#include <QFile>
#include <QPushButton>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Base/AddStackForms.h"
#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Gui/Frontkit/Dialogs/FieldCheck.h"
#include "Gui/Frontkit/Support/EmailValidator.h"
#include "Sdk/Polyglot/Languages.h"
#include "ui_HelpMeDialog.h"

namespace Ordane {
namespace Gui {

namespace {

// The cast gives null both without an application object and with one of another class; both end
// in the exception.
Application& TheApplication()
{
    auto* application = qobject_cast<Application*>(QCoreApplication::instance());
    if (!application)
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("HelpMeDialog: the application object is missing")));
    return *application;
}

// Returns a shared pointer, so the store lives at least as long as the caller uses it.
boost::shared_ptr<ISettingsManager> Settings()
{
    boost::shared_ptr<ISettingsManager> settings = TheApplication().GetSettingsManager();
    if (!settings)
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("HelpMeDialog: the application has no settings store")));
    return settings;
}

// Only these locales have a live chat to offer.
QString LiveChatLink(const Application& application)
{
    // Held in a local pointer so that the manager outlives the locale reference taken from it
    // below.
    const boost::shared_ptr<Core::ILookAndFeelManager> lookAndFeel = application.GetLookAndFeelManager();
    if (!lookAndFeel)
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("HelpMeDialog: the application has no look and feel")));
    const std::string& locale = lookAndFeel->GetCurrentLocale();
    // An empty link is the constructor's sign to hide the live-chat block.
    if (locale != Core::LANGUAGE_EN_US && locale != Core::LANGUAGE_RU_RU)
        return QString();
    return Utf8ToQString(application.GetUrl(ILinksManager::URL_LIVECHAT, std::string()));
}

// The help-me value when one was stored, else what the first-start sign-up stored.
QString Prefill(const ISettingsManager& settings, const std::string& key, const std::string& fallbackKey)
{
    std::string value = settings.GetString(key, std::string());
    // A help-me value stored as empty counts as not stored. If the fallback is missing too, the
    // field starts empty.
    if (value.empty())
        value = settings.GetString(fallbackKey, std::string());
    return Utf8ToQString(value);
}

} // namespace

// The sender is a member and also a child of the dialog. Members are destroyed before the QObject
// base, and the sender then leaves the list of children, so it is not deleted twice.
HelpMeDialog::HelpMeDialog(QWidget* parent)
    : QDialog(parent)
    , m_sender(this)
    , m_ui(new Ui_HelpMeDialog)
{
    m_ui->setupUi(this);
    // ValidateAndUpdateFields relies on this validator: without one, hasAcceptableInput would
    // accept any text.
    m_ui->emailEdit->setValidator(GetEmailValidator(this));

    Application& application = TheApplication();
    const QString liveChat = LiveChatLink(application);
    // Without a live chat to point at, the block would only show a dead link: submit from the button box then.
    if (liveChat.isEmpty()) {
        // This call replaces the whole set of buttons, so Cancel has to be named again; its text
        // is set further down. Ok reaches OnSend through the box's accepted signal.
        m_ui->buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        m_ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Submit"));
        m_ui->liveChatWidget->hide();
    } else {
        // Both values go into one arg call, which does not search inserted text for markers. With
        // two chained calls, a link containing %2F would have its %2 replaced by the style. The
        // escaping keeps a quote in either value from ending its attribute.
        m_ui->chatLabel->setText(tr("Or <a href=\"%1\" style=\"%2\">try our live chat</a> to get the quickest answer")
                                     .arg(liveChat.toHtmlEscaped(),
                                          application.property("linkStyle").toString().toHtmlEscaped()));
        CheckConnection(connect(m_ui->chatLabel, &QLabel::linkActivated, this,
                                [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); }),
                        "the live-chat link");
        CheckConnection(connect(m_ui->submit, &QPushButton::clicked, this, &HelpMeDialog::OnSend),
                        "the submit button");
    }
    m_ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Back"));

    CheckConnection(connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &HelpMeDialog::OnSend),
                    "the dialog's submit button");
    CheckConnection(connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &HelpMeDialog::OnCancel),
                    "the dialog's back button");
    CheckConnection(connect(&m_sender, &FeedbackSender::Finished, this, &HelpMeDialog::OnSendFinished),
                    "the support-request upload");
    // Connected before OnSend gives the watcher a future, so a collection that ends at once is not
    // missed.
    CheckConnection(connect(&m_watcher, &QFutureWatcher<QString>::finished, this, &HelpMeDialog::OnCollectFinished),
                    "the diagnostics collection");

    const boost::shared_ptr<ISettingsManager> settings = Settings();
    m_ui->fullNameEdit->setText(
        Prefill(*settings, ISettingsManager::KEY_HELPME_USERNAME, ISettingsManager::KEY_USERNAME));
    m_ui->emailEdit->setText(Prefill(*settings, ISettingsManager::KEY_HELPME_EMAIL, ISettingsManager::KEY_EMAIL));
}

HelpMeDialog::~HelpMeDialog()
{
    // A collection not yet taken (running, or done with its finished() still queued) would leave an archive that
    // nobody sends. It reads a few bounded files, so the wait is short; the queued finished() goes with the watcher.
    if (m_collecting) {
        m_watcher.waitForFinished();
        // The flag also keeps this call away from a watcher that was never given a future, which
        // has no result to return.
        const QString archive = m_watcher.result();
        if (!archive.isEmpty())
            QFile::remove(archive);
    }
}

bool HelpMeDialog::ShowDialog(Reason reason)
{
    // Stored before exec, because the packet is built while exec is still running.
    m_reason = reason;
    return exec() == QDialog::Accepted;
}

bool HelpMeDialog::ValidateAndUpdateFields()
{
    return ApplyFieldChecks({
        {m_ui->fullNameEdit, tr("Please enter username"), !m_ui->fullNameEdit->text().isEmpty()},
        {m_ui->emailEdit, tr("Please enter a valid email address"), m_ui->emailEdit->hasAcceptableInput()},
    });
}

// Runs on a pool thread, so it works only on its own copies and touches no widget. A standard
// exception is logged and becomes an empty path, so the request still goes out, without an
// attachment.
QString HelpMeDialog::CollectInfo(bool sendSysinfo, FeedbackCollector collector)
{
    try {
        return sendSysinfo ? collector.Collect() : QString();
    } catch (const std::exception& error) {
        LOG(ERROR) << "Cannot collect the diagnostics: " << boost::diagnostic_information(error);
        return QString();
    }
}

// Needs m_collectedPath set by OnCollectFinished. SendFeedback returns with the upload still
// running; the result comes later through OnSendFinished.
void HelpMeDialog::CreateAndSendPacket()
{
    m_ui->uploadingLabel->setText(tr("Sending..."));
    FeedbackPacket packet;
    packet.email = m_ui->emailEdit->text();
    packet.username = m_ui->fullNameEdit->text();
    packet.description = m_ui->desriptionEdit->toPlainText();
    packet.attachment = m_collectedPath;
    packet.reason = m_reason;
    m_sender.SendFeedback(packet);
    // The sender has read the archive by now; the user's logs need not wait in the temporary folder.
    if (!m_collectedPath.isEmpty())
        QFile::remove(m_collectedPath);
}

void HelpMeDialog::OnSend()
{
    try {
        if (!ValidateAndUpdateFields())
            return;
        const boost::shared_ptr<ISettingsManager> settings = Settings();
        // Stored before anything is sent, so the next dialog is prefilled with these values even
        // if the upload fails.
        settings->SetString(ISettingsManager::KEY_HELPME_USERNAME, QStringToUtf8(m_ui->fullNameEdit->text()));
        settings->SetString(ISettingsManager::KEY_HELPME_EMAIL, QStringToUtf8(m_ui->emailEdit->text()));
        // The collector takes the folders here, on the GUI thread; the task gets its own copy.
        const Application& application = TheApplication();
        // An unset variable gives an empty log folder, with which the collector archives the
        // system description alone.
        const FeedbackCollector collector(QString::fromLocal8Bit(qgetenv("ENV_LOG_PATH")),
                                          application.GetApplicationTemporaryFilesDir(),
                                          application.GetFullApplicationName());
        m_ui->stackedWidget->setCurrentWidget(m_ui->sendingPage);
        // Read here because the pool task must not touch widgets.
        const bool sendSysinfo = m_ui->sendSysinfo->isChecked();
        if (sendSysinfo)
            m_ui->uploadingLabel->setText(tr("Collecting info..."));
        m_watcher.setFuture(QtConcurrent::run(&HelpMeDialog::CollectInfo, sendSysinfo, collector));
        // The watcher delivers finished through the event loop, so OnCollectFinished cannot run
        // before this line. Setting the flag last leaves it false if starting the task throws.
        m_collecting = true;
    } catch (const std::exception& error) {
        LOG(ERROR) << "Cannot start the support request: " << boost::diagnostic_information(error);
        AlertBox::exec(AlertBox::Error, QString(), tr("The support request could not be sent."), QMessageBox::Ok,
                       this);
    }
}

void HelpMeDialog::OnCollectFinished()
{
    try {
        // From here on the archive is no longer the destructor's to wait for or remove.
        m_collecting = false;
        m_collectedPath = m_watcher.result();
        CreateAndSendPacket();
    } catch (const std::exception& error) {
        LOG(ERROR) << "Cannot send the support request: " << boost::diagnostic_information(error);
        // Takes the same way out as a failed upload, so the page does not stay at "Sending...".
        // The exception must not leave the slot, as Qt does not carry exceptions through its event
        // loop.
        OnSendFinished(false);
    }
}

// Called by the sender's signal and directly by OnCollectFinished when the request could not be
// handed over.
void HelpMeDialog::OnSendFinished(bool success)
{
    m_ui->uploadingLabel->setText(success ? tr("Success!") : tr("Upload failed"));
    m_ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Close"));
}

void HelpMeDialog::OnCancel()
{
    // Closing a visible dialog rejects it, so exec returns Rejected. It does not stop a running
    // upload, which goes on for as long as the dialog object exists.
    close();
}

} // namespace Gui
} // namespace Ordane
