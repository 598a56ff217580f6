/*
 * Keeps what the user is editing apart from what has been accepted. The field and the box start
 * from the constructor's arguments, and only a successful Validate copies them into m_path and
 * m_useThisPath, which the getters return. Call Validate before reading the getters; workFolder
 * and the browse dialog work on the field's present text, checked or not.
 */
#include "Gui/Frontkit/Widgets/ChooseDirectoryWidget.h"

#include <stdexcept>

#include <boost/throw_exception.hpp>

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Base/AddStackForms.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Gui/Frontkit/Dialogs/StandardDialogs.h"
#include "ui_ChooseDirectoryWidget.h"

namespace Ordane {
namespace Gui {

ChooseDirectoryWidget::ChooseDirectoryWidget(const std::string& folder, bool useThisPath)
    : m_useThisPath(useThisPath)
    , m_path(folder)
    , m_ui(new Ui_ChooseDirectoryWidget)
{
    // Creates the child widgets, so it comes before any use of them through m_ui.
    m_ui->setupUi(this);
    m_ui->outputDirectry->setText(Utf8ToQString(folder));
    m_ui->useThisPath->setChecked(useThisPath);
    // The output-folder rules of the programs built on the library take paths without colons.
    m_ui->outputDirectry->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^:]*")), m_ui->outputDirectry));
    if (!connect(m_ui->chooseDirectoryButton, &QPushButton::clicked, this, &ChooseDirectoryWidget::ChooseDirectory))
        BOOST_THROW_EXCEPTION(
            AddStack(std::logic_error("ChooseDirectoryWidget: the browse button cannot be connected")));
}

// Defined here, where Ui_ChooseDirectoryWidget is a complete type, as the unique_ptr needs to
// delete it.
ChooseDirectoryWidget::~ChooseDirectoryWidget() = default;

bool ChooseDirectoryWidget::Validate()
{
    const QString folder = m_ui->outputDirectry->text();
    QString reason;
    if (!Application::IsThisPathValid(folder, &reason)) {
        AlertBox::exec(AlertBox::Information, QString(), reason, QMessageBox::Ok, this,
                       Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
        return false;
    }
    // Reached only after the check, so a refused folder leaves the earlier pair of values
    // untouched.
    m_path = QStringToUtf8(folder);
    m_useThisPath = m_ui->useThisPath->checkState() == Qt::Checked;
    return true;
}

const std::string& ChooseDirectoryWidget::GetPath() const
{
    return m_path;
}

bool ChooseDirectoryWidget::GetUseThisPath() const
{
    return m_useThisPath;
}

QString ChooseDirectoryWidget::workFolder(const QString& name)
{
    // A field of "/out" and the name "job" give "/out/job".
    const QString folder = m_ui->outputDirectry->text() + QLatin1Char('/') + name;
    QDir().mkpath(folder);
    return folder;
}

void ChooseDirectoryWidget::ChooseDirectory()
{
    const QString folder = StandardDialogs::getExistingDirectory(this, tr("Choose Directory"),
                                                                 m_ui->outputDirectry->text(), QFileDialog::ShowDirsOnly);
    // A validator does not hold back setText, so the picked path goes in as it is and is judged in
    // Validate.
    if (!folder.isEmpty())
        m_ui->outputDirectry->setText(folder);
}

} // namespace Gui
} // namespace Ordane
