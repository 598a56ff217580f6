#include "Applications/Reelforge/List/FileListHeader.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QToolButton>

#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "ui_FileListHeader.h"

FileListHeader::FileListHeader(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui_FileListHeader>())
{
    m_ui->setupUi(this);
    m_ui->scrollbarStub->hide();
    Ordane::Gui::CheckConnection(
        connect(m_ui->removeAllButton, &QToolButton::clicked, this, &FileListHeader::RemoveAllClicked),
        "the remove-all button");
}

FileListHeader::~FileListHeader() = default;

void FileListHeader::SetSelectAllCheckBoxEnabled(bool enabled)
{
    m_ui->allSelectCheckBox->setEnabled(enabled);
}

void FileListHeader::OnScrollBarVisibleChanged(bool visible)
{
    // Called from the list's paint: showing and hiding only schedule the layout and the paint.
    m_ui->scrollbarStub->setVisible(visible);
}

void FileListHeader::OnSelectionStatusChanged(Qt::CheckState checkState)
{
    // A box left in tri-state mode would turn a click on "none checked" into "some checked" and uncheck all.
    m_ui->allSelectCheckBox->setTristate(checkState == Qt::PartiallyChecked);
    m_ui->allSelectCheckBox->setCheckState(checkState);
}

void FileListHeader::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void FileListHeader::OnSelectAllCheckBoxClicked()
{
    m_ui->allSelectCheckBox->setTristate(false);
    emit SelectionChanged(m_ui->allSelectCheckBox->checkState() == Qt::Checked);
}
