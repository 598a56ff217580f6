/*
 * Runs the sign-up form from its two buttons. Declining stores that answer and rejects the parent
 * dialog; registering first checks the fields, then stores the name, the address and the answer
 * and accepts the dialog. Both paths write to the settings store taken from the running
 * application at construction, and both close the dialog only after their writes have succeeded.
 */
#include "Gui/Frontkit/Support/EmailWidget.h"

#include <stdexcept>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <QDialog>
#include <QFormLayout>
#include <QGraphicsDropShadowEffect>

#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Base/AddStackForms.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/Dialogs/FieldCheck.h"
#include "Gui/Frontkit/Support/EmailValidator.h"
#include "ui_EmailWidget.h"

namespace Ordane {
namespace Gui {

namespace {

// Turns a failed connection into an exception, so construction stops instead of leaving a button
// that does nothing.
void Connect(const QMetaObject::Connection& connection)
{
    if (!connection)
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("EmailWidget: a connection failed")));
}

boost::shared_ptr<ISettingsManager> ApplicationSettings()
{
    // The cast gives null both without an application object and with one of another class, so
    // these cases end in the same exception as an application without a store.
    auto* application = qobject_cast<Application*>(QCoreApplication::instance());
    boost::shared_ptr<ISettingsManager> settings = application ? application->GetSettingsManager() : nullptr;
    if (!settings)
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("EmailWidget: the application has no settings store")));
    return settings;
}

} // namespace

EmailWidget::EmailWidget(QDialog* parent)
    : QWidget(parent)
    , m_ui(new Ui_EmailWidget)
    , m_settings(ApplicationSettings())
{
    m_ui->setupUi(this);
    m_ui->emailEdit->setInputMethodHints(Qt::ImhEmailCharactersOnly);
    Connect(connect(m_ui->noRegisterButton, &QPushButton::clicked, this, &EmailWidget::OnNoRegisterClicked));
    Connect(connect(m_ui->registerButton, &QPushButton::clicked, this, &EmailWidget::OnRegisterClicked));
    // The line edit refuses input that the validator calls invalid, such as a capital letter,
    // while an unfinished address can still be typed; ValidateAndUpdateFields later asks for a
    // complete one.
    m_ui->emailEdit->setValidator(GetEmailValidator(this));
    m_ui->recieveNewsCheckBox->hide();
    m_ui->noRegisterButton->setText(tr("Skip"));
    m_ui->captionLabel->setText(
        tr("Register now and you will be among the first to know about our special offers and sales."));
    m_ui->formLayout_2->setLabelAlignment(Qt::AlignLeft);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(1.0);
    shadow->setOffset(0, 1);
    m_ui->registerButton->setGraphicsEffect(shadow);
}

EmailWidget::~EmailWidget() = default;

long EmailWidget::AddRef() const
{
    return m_refCount.AddRefImpl();
}

long EmailWidget::GetRefCount() const
{
    return m_refCount.GetRefCountImpl();
}

long EmailWidget::Release() const
{
    // The count is kept in a local because m_refCount is gone after the delete; a caller that gets
    // 0 must not touch the widget again.
    const long count = m_refCount.ReleaseImpl();
    if (count == 0)
        delete this;
    return count;
}

void EmailWidget::show()
{
    // QWidget::show is not virtual, so a call through a QWidget pointer bypasses this method and
    // leaves the focus alone.
    QWidget::show();
    m_ui->fullNameEdit->setFocus(Qt::OtherFocusReason);
}

bool EmailWidget::ValidateAndUpdateFields()
{
    // Both conditions are evaluated before the call, so a bad name does not keep the address from
    // being checked too.
    return ApplyFieldChecks({
        {m_ui->fullNameEdit, tr("Please enter username"), !m_ui->fullNameEdit->text().isEmpty()},
        {m_ui->emailEdit, tr("Please enter a valid email address"), m_ui->emailEdit->hasAcceptableInput()},
    });
}

void EmailWidget::OnNoRegisterClicked()
{
    try {
        m_settings->SetString(ISettingsManager::KEY_EMAIL_REGISTERED, ISettingsManager::EMAIL_REGISTERED_DECLINED);
        if (auto* dialog = qobject_cast<QDialog*>(parent()))
            dialog->reject();
    } catch (const std::exception& error) {
        // The exception ends here because it must not pass from a slot into Qt's event loop; the
        // dialog then stays open and the user can try again.
        LOG(ERROR) << "Cannot store the declined sign-up: " << boost::diagnostic_information(error);
    }
}

void EmailWidget::OnRegisterClicked()
{
    try {
        if (!ValidateAndUpdateFields())
            return;
        m_settings->SetString(ISettingsManager::KEY_USERNAME, QStringToUtf8(m_ui->fullNameEdit->text()));
        m_settings->SetString(ISettingsManager::KEY_EMAIL, QStringToUtf8(m_ui->emailEdit->text()));
        m_settings->SetString(ISettingsManager::KEY_EMAIL_SUBSCRIBE,
                              m_ui->recieveNewsCheckBox->isChecked() ? "0" : "1");
        // Written after the name and the address, so a failure in those writes leaves the
        // previously stored answer in place.
        m_settings->SetString(ISettingsManager::KEY_EMAIL_REGISTERED, ISettingsManager::EMAIL_REGISTERED_ACCEPTED);
        m_settings->SetString(ISettingsManager::KEY_EMAIL_SUBMITTED, "2");
        if (auto* dialog = qobject_cast<QDialog*>(parent()))
            dialog->accept();
    } catch (const std::exception& error) {
        LOG(ERROR) << "Cannot store the sign-up: " << boost::diagnostic_information(error);
    }
}

} // namespace Gui
} // namespace Ordane
