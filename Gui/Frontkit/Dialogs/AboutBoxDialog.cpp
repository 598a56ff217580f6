/*
 * Fills a popup with the product's name, picture and links once, in the constructor. ShowAbout
 * creates the box on the heap and shows it without blocking, and closing it deletes it. The
 * support link and the locale come from the running Application's managers through the file-local
 * helpers, which fall back when there is none. Mouse presses are hit-tested by hand in
 * mousePressEvent, which opens the home page or closes the box, while the mail link reaches
 * openEmailClient through the label's linkActivated signal.
 */
#include "Gui/Frontkit/Dialogs/AboutBoxDialog.h"

#include <QClipboard>
#include <QDate>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QToolTip>
#include <QUrl>

#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/CustomizationManager.h"
#include "ui_AboutBoxDialog.h"

namespace Ordane {
namespace Gui {

namespace {

const QString HOME_PAGE_TEMPLATE = QStringLiteral("<a href=\"%1\">%2</a>");
const QString SUPPORT_MAIL_TEMPLATE = QStringLiteral("<a href=\"%1\">%2</a>");
const QString IMAGE_FILE_PATH = QStringLiteral(":/About/about_%1.png");
// The theme's picture for the locale comes before the one compiled in.
const QString THEME_IMAGE_FILE_PATH = QStringLiteral(":/Frontkit/About/about_%1.png");
const QString NOTICE = QStringLiteral("\u00A9 %1 Ordane");
const QString MAILTO = QStringLiteral("mailto:");

// Null when there is no application object or it is not an Application, so callers test the result
// first.
Application* TheApplication()
{
    return qobject_cast<Application*>(QCoreApplication::instance());
}

// The configured support link, or the default when the customization is not there to ask.
QString SupportValue()
{
    Application* application = TheApplication();
    if (!application || !application->GetCustomizationManager())
        return AboutBoxDialog::DEFAULT_SUPPORT_MAIL;
    return Utf8ToQString(application->GetCustomizationManager()->GetValueWithDefault<std::string>(
        CustomizationManager::SUPPORT_MAIL, QStringToUtf8(AboutBoxDialog::DEFAULT_SUPPORT_MAIL)));
}

// Turns mailto:name into name; a value without that exact lower-case text, such as a web link,
// passes unchanged.
QString WithoutMailto(QString value)
{
    return value.remove(MAILTO, Qt::CaseSensitive);
}

QString CurrentLocale()
{
    Application* application = TheApplication();
    if (!application || !application->GetLookAndFeelManager())
        return QString();
    return Utf8ToQString(application->GetLookAndFeelManager()->GetCurrentLocale());
}

} // namespace

const QString AboutBoxDialog::DEFAULT_SUPPORT_MAIL = QStringLiteral("mailto:support@ordane.com");

void AboutBoxDialog::ShowAbout(const QString& applicationName, const QString& homePageUrl, QWidget* parent)
{
    auto* box = new AboutBoxDialog(applicationName, homePageUrl, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

AboutBoxDialog::AboutBoxDialog(const QString& applicationName, const QString& homePageUrl, QWidget* parent)
    : QDialog(parent), m_ui(new Ui_AboutBoxDialog), m_homePageUrl(homePageUrl)
{
    m_ui->setupUi(this);
    // Replaces the window flags rather than adding to them. A popup also receives presses outside
    // its own area, which lets mousePressEvent close the box on them.
    setWindowFlags(Qt::Popup);
    m_ui->applicationVersionLabel->setText(applicationName);
    m_ui->homePageLabel->setText(HOME_PAGE_TEMPLATE.arg(homePageUrl.toHtmlEscaped(), tr("Visit homepage")));
    // A product without a home page offers no link that opens nothing.
    m_ui->homePageLabel->setVisible(!homePageUrl.isEmpty());
    m_ui->noticeLabel->setText(NOTICE.arg(QDate::currentDate().year()));

    // The first existing picture wins: for the locale de, about_de.png is looked for in the
    // theme's folder, then in the compiled-in one. When neither exists, no background is set.
    for (const QString& path : {THEME_IMAGE_FILE_PATH, IMAGE_FILE_PATH}) {
        const QString image = path.arg(CurrentLocale());
        if (!QFile::exists(image))
            continue;
        // A plain widget paints no style-sheet background without this.
        m_ui->topPlaceHolder->setAttribute(Qt::WA_StyledBackground);
        m_ui->topPlaceHolder->setStyleSheet("background-image: url(" + image + ");");
        break;
    }

    const QString support = SupportValue();
    // A product without a support address shows no mail line.
    m_ui->mailLabel->setVisible(!support.isEmpty());
    // The two-argument arg fills both places in one pass, so a percent sign and digit inside the
    // address are not taken for a placeholder.
    m_ui->mailLabel->setText(SUPPORT_MAIL_TEMPLATE.arg(support.toHtmlEscaped(), WithoutMailto(support).toHtmlEscaped()));
    m_ui->mailLabel->adjustSize();
    CheckConnection(connect(m_ui->mailLabel, &QLabel::linkActivated, this, &AboutBoxDialog::openEmailClient),
                    "QLabel::linkActivated to AboutBoxDialog::openEmailClient");

    // On a 1920 x 1080 screen at the origin, a 400 x 300 box goes to (959, 539) - (199, 149) =
    // (760, 390).
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(screen.center() - rect().center());
}

AboutBoxDialog::~AboutBoxDialog()
{
    delete m_ui;
}

void AboutBoxDialog::openEmailClient(const QString& link)
{
    if (QDesktopServices::openUrl(QUrl(link)))
        return;
    // Without a mail client the address is at least one paste away.
    QGuiApplication::clipboard()->setText(WithoutMailto(SupportValue()));
    QToolTip::showText(m_ui->mailLabel->mapToGlobal(QPoint(0, 0)),
                       tr("Email address has been copied to the clipboard"));
}

void AboutBoxDialog::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    // A label's geometry() is relative to its parent, so the press is converted to
    // bottomPlaceHolder's coordinates before the comparison.
    const QPoint position = m_ui->bottomPlaceHolder->mapFromGlobal(event->globalPosition().toPoint());
    // A hidden label still has a geometry; without the visibility test a press there would open an
    // empty home page.
    const bool onHomePage = m_ui->homePageLabel->isVisible() && m_ui->homePageLabel->geometry().contains(position);
    if (!onHomePage && !m_ui->mailLabel->geometry().contains(position))
        close();
    if (onHomePage)
        QDesktopServices::openUrl(QUrl(m_homePageUrl));
}

void AboutBoxDialog::showEvent(QShowEvent* event)
{
    m_ui->homePageLabel->adjustSize();
    // QWidget's handling, not QDialog's: the box stays centred on the screen rather than over its parent.
    QWidget::showEvent(event);
}

void AboutBoxDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
}

} // namespace Gui
} // namespace Ordane
