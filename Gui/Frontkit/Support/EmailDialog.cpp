/*
 * Builds the modal sign-up window from its generated form, dresses it with a style sheet from the
 * Qt resources and centres it, then renews the form's texts whenever the interface language
 * changes.
 */
#include "Gui/Frontkit/Support/EmailDialog.h"

#include <stdexcept>

#include <boost/throw_exception.hpp>

#include <QEvent>
#include <QFile>
#include <QScreen>

#include "Gui/Frontkit/Base/AddStackForms.h"
#include "ui_EmailDialog.h"

namespace Ordane {
namespace Gui {

EmailDialog::EmailDialog(QWidget* /*parent*/)
    : QDialog(nullptr)
    , m_ui(new Ui_EmailDialog)
{
    m_ui->setupUi(this);
    if (!connect(m_ui->disagreeButton, &QPushButton::clicked, this, &QDialog::reject))
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("EmailDialog: the close button cannot be connected")));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    QFile styleSheet(QStringLiteral(":/EmailDialog/EmailDialog.qss"));
    const bool opened = styleSheet.open(QIODevice::ReadOnly | QIODevice::Text);
    m_ui->disagreeButton->hide();
    if (opened) {
        const QByteArray text = styleSheet.readAll();
        setStyleSheet(QString::fromLatin1(text.constData(), qstrnlen(text.constData(), text.size())));
    }
    // Sized after styling, which can change the size hint, and before centring, which uses the
    // size: a 400x300 dialog on a 1920x1040 area at the origin moves to (959,519) - (199,149) =
    // (760,370).
    adjustSize();
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

// Defined here because unique_ptr's deleter needs the complete Ui_EmailDialog.
EmailDialog::~EmailDialog() = default;

void EmailDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    else
        QDialog::changeEvent(event);
}

} // namespace Gui
} // namespace Ordane
