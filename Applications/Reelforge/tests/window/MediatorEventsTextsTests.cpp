/*
 * Loads the catalogue of each Reelforge locale into a fresh translator and checks the preview
 * titles and conversion start errors in it under "Mediator".
 */
#include <gtest/gtest.h>

#include <QTranslator>

#include "Applications/Reelforge/tests/CatalogueChecks.h"

namespace {

TEST(MediatorEventsTextsTest, EveryLocaleTranslatesThePlayerTitlesAndTheStartErrors)
{
    // Qt finds a translation by its exact source text, so even the space after "Contact" is part
    // of the key.
    const char* const texts[] = {"Output Preview",
                                 "Input Preview",
                                 "Could not start conversion: unknown error occured. Contact ",
                                 ", please.",
                                 "Could not start conversion: unknown error occured.",
                                 "Could not start conversion: there are no files to be converted."};
    for (const char* locale : Ordane::Testing::kReelforgeLocales) {
        SCOPED_TRACE(locale);
        QTranslator catalogue;
        // A catalogue that fails to load ends the whole test, leaving later locales unchecked.
        ASSERT_TRUE(Ordane::Testing::LoadReelforgeCatalogue(catalogue, locale));
        for (const char* text : texts) {
            SCOPED_TRACE(text);
            Ordane::Testing::ExpectTranslated(catalogue, locale, "Mediator", text);
        }
    }
}

} // namespace
