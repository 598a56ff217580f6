#pragma once

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTranslator>
#include <QWidget>

#include "Applications/Reelforge/tests/CatalogueChecks.h"
#include "tests/support/NamedChild.h"

namespace Ordane {
namespace Testing {

// Every text the panel asks for is in its own context and translated in every locale's catalogue, its title into
// another language than English; a language change retranslates the form while it lives.
inline void ExpectPanelTranslated(const std::function<std::unique_ptr<QWidget>()>& make, const char* context,
                                  std::size_t textCount, const char* titleLabel)
{
    RecordingTranslator recorder;
    ASSERT_TRUE(QCoreApplication::installTranslator(&recorder));
    recorder.asked.clear();
    make();
    QCoreApplication::removeTranslator(&recorder);
    ASSERT_EQ(recorder.asked.size(), textCount);

    const std::unique_ptr<QWidget> panel = make();
    const QLabel* title = NamedChild<QLabel>(panel.get(), titleLabel);
    ASSERT_NE(title, nullptr);
    const QString english = title->text();
    for (const char* locale : kReelforgeLocales) {
        SCOPED_TRACE(locale);
        QTranslator catalogue;
        ASSERT_TRUE(LoadReelforgeCatalogue(catalogue, locale));
        for (const auto& [asked, source] : recorder.asked) {
            EXPECT_EQ(asked, context);
            ExpectTranslated(catalogue, locale, context, source.c_str());
        }
        ASSERT_TRUE(QCoreApplication::installTranslator(&catalogue));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(title->text(), catalogue.translate(context, english.toUtf8().constData()));
        if (!IsEnglish(locale)) {
            EXPECT_NE(title->text(), english);
        }
        QCoreApplication::removeTranslator(&catalogue);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(title->text(), english);
    }
}

} // namespace Testing
} // namespace Ordane
