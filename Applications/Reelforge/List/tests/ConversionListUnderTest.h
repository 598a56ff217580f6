#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QWidget>

#include "Applications/Reelforge/List/DragDropListView.h"
#include "Applications/Reelforge/List/FileListHeader.h"
#include "Applications/Reelforge/List/MediaFileListModel.h"
#include "Applications/Reelforge/List/RowEditorKeeper.h"
#include "Applications/Reelforge/List/TranscoderDataItemDelegate.h"
#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Sdk/Frontdoor/PresetStorage.h"
#include "Sdk/Mintworks/TranscoderModel.h"
#include "Sdk/Mintworks/tests/FakeMediaAnalyser.h"
#include "Sdk/Mintworks/tests/ModelTestData.h"

namespace Ordane {
namespace Testing {

// The list view set up as the main window's form sets it up.
inline void SetUpAsInTheWindow(DragDropListView& view)
{
    view.setFrameShape(QFrame::NoFrame);
    view.setFocusPolicy(Qt::ClickFocus);
    view.setAcceptDrops(true);
    view.setDragEnabled(true);
    view.setDragDropMode(QAbstractItemView::DragDrop);
    view.setDefaultDropAction(Qt::CopyAction);
    view.setDragDropOverwriteMode(false);
    view.setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setAutoFillBackground(false);
}

// The engine with the scripted analyser, the list model over it, and a window with the header above the view on the
// model. The window ends first, then the engine, then the list, as in the program.
class ConversionListUnderTest {
public:
    ConversionListUnderTest() : m_analyser(std::make_shared<FakeMediaAnalyser>(ScriptedAnswer))
    {
        engine.SetAnalyser(m_analyser);
        engine.UpdateGeneralPreset(Mp4Preset("general"));
        engine.SetDestinationDirectoryPath("/out");
        list = std::make_unique<MediaFileListModel>(engine, Ordane::Frontdoor::PresetStorage::Create(), nullptr);
        auto* layout = new QVBoxLayout(&window);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(header);
        layout->addWidget(view);
        SetUpAsInTheWindow(*view);
        view->setModel(list.get());
    }

    // Row widgets from the delegate, kept as the main window keeps them: for the rows near the viewport, those on
    // screen opened as soon as they are inserted.
    void OpenRowWidgets()
    {
        view->setItemDelegate(delegate.get());
        auto* keeper = new RowEditorKeeper(*view);
        Ordane::Gui::CheckConnection(QObject::connect(list.get(), &QAbstractItemModel::rowsInserted, keeper,
                                                      &RowEditorKeeper::Refresh),
                                     "the rows to their editors");
        Ordane::Gui::CheckConnection(QObject::connect(list.get(), &QAbstractItemModel::rowsRemoved, keeper,
                                                      &RowEditorKeeper::Schedule),
                                     "the removed rows to the editors");
    }

    // Adds the items and lets their events arrive.
    void Add(const std::vector<std::string>& paths)
    {
        for (const std::string& path : paths)
            list->AddItem(path, nullptr);
        QCoreApplication::processEvents();
    }
    // The titles of the rows, e.g. "ABCD".
    std::string Titles() const
    {
        std::string titles;
        for (int row = 0; row < list->rowCount(); ++row)
            titles += engine.GetItem(list->GetUidByIndex(static_cast<std::size_t>(row))).GetTitle();
        return titles;
    }

    std::unique_ptr<MediaFileListModel> list;
    TranscoderModel engine;
    const std::unique_ptr<TranscoderDataItemDelegate> delegate = std::make_unique<TranscoderDataItemDelegate>();
    QWidget window;
    FileListHeader* const header = new FileListHeader(&window);
    DragDropListView* const view = new DragDropListView(&window);

private:
    std::shared_ptr<FakeMediaAnalyser> m_analyser;
};

} // namespace Testing
} // namespace Ordane
