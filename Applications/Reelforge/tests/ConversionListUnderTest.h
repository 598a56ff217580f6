#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QAbstractItemView>
#include <QCoreApplication>

#include "Applications/Reelforge/DragDropListView.h"
#include "Applications/Reelforge/MediaFileListModel.h"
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

// The engine with the scripted analyser, the list model over it and the view on the model. The view ends first, then
// the engine, then the list, as in the program.
class ConversionListUnderTest {
public:
    ConversionListUnderTest() : m_analyser(std::make_shared<FakeMediaAnalyser>(ScriptedAnswer))
    {
        engine.SetAnalyser(m_analyser);
        engine.UpdateGeneralPreset(Mp4Preset("general"));
        engine.SetDestinationDirectoryPath("/out");
        list = std::make_unique<MediaFileListModel>(engine, Ordane::Frontdoor::PresetStorage::Create(), nullptr);
        SetUpAsInTheWindow(view);
        view.setModel(list.get());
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
    DragDropListView view;

private:
    std::shared_ptr<FakeMediaAnalyser> m_analyser;
};

} // namespace Testing
} // namespace Ordane
