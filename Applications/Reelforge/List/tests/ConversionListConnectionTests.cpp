/*
 * Checks that each signal and slot named in a table of signature strings exists in the meta-object
 * of its class, without creating a widget or a connection.
 */
#include <gtest/gtest.h>

#include <QMetaObject>

#include "Applications/Reelforge/List/DragDropListView.h"
#include "Applications/Reelforge/List/FileListHeader.h"
#include "Applications/Reelforge/List/TranscoderDataItemDelegate.h"

namespace {

// The main window connects these by their written signatures; a renamed or retyped one would fail only there.
TEST(ConversionListConnectionTest, TheWindowsStringConnectionsFindTheirEnds)
{
    // Signals and slots are looked up by different functions, and neither finds the other's kind.
    enum Kind { Signal, Slot };
    const struct {
        const QMetaObject* meta;
        Kind kind;
        const char* signature;
    } ends[] = {
        {&DragDropListView::staticMetaObject, Signal, "currentRowChanged(const int)"},
        {&DragDropListView::staticMetaObject, Signal, "selectedRowsChanged()"},
        {&DragDropListView::staticMetaObject, Signal, "ScrollBarVisibilityChanged(bool)"},
        {&DragDropListView::staticMetaObject, Slot, "OnElementDropped(QModelIndex)"},
        {&FileListHeader::staticMetaObject, Signal, "SelectionChanged(bool)"},
        {&FileListHeader::staticMetaObject, Signal, "RemoveAllClicked()"},
        {&FileListHeader::staticMetaObject, Slot, "OnScrollBarVisibleChanged(bool)"},
        {&FileListHeader::staticMetaObject, Slot, "OnSelectionStatusChanged(Qt::CheckState)"},
        {&TranscoderDataItemDelegate::staticMetaObject, Signal,
         "OutputSizeSliderRequested(const std::string&, QWidget*)"},
        {&TranscoderDataItemDelegate::staticMetaObject, Signal, "ThemeChanged()"},
    };
    for (const auto& end : ends) {
        SCOPED_TRACE(end.signature);
        // The lookup compares text exactly, and the meta-object stores normalized forms:
        // "currentRowChanged(const int)" becomes "currentRowChanged(int)", and a const
        // std::string& argument becomes std::string. The signatures as written would not be found.
        const QByteArray normalized = QMetaObject::normalizedSignature(end.signature);
        const int index = end.kind == Signal ? end.meta->indexOfSignal(normalized.constData())
                                             : end.meta->indexOfSlot(normalized.constData());
        // Both lookups answer -1 for an unknown signature. The check does not stop the loop, so
        // one run reports every missing end, named by the trace.
        EXPECT_GE(index, 0);
    }
}

} // namespace
