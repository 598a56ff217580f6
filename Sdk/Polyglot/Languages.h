#pragma once

#include <string>

namespace Ordane {
namespace Core {

// Interface locale ids: the names of the locale folders under resources/locales and the keys of the language
// names in the "core" message domain.
extern const std::string LANGUAGE_EN_US; // "en_US"
extern const std::string LANGUAGE_RU_RU; // "ru_RU"
extern const std::string LANGUAGE_DE_DE; // "de_DE"
extern const std::string LANGUAGE_FR_FR; // "fr_FR"
extern const std::string LANGUAGE_ES_ES; // "es_ES"
extern const std::string LANGUAGE_IT_IT; // "it_IT"
extern const std::string LANGUAGE_JA_JP; // "ja_JP"
extern const std::string LANGUAGE_NL_NL; // "nl_NL"
extern const std::string LANGUAGE_PL_PL; // "pl_PL"
extern const std::string LANGUAGE_PT_BR; // "pt_BR"
extern const std::string LANGUAGE_TR_TR; // "tr_TR"

// Three-letter language codes of subtitle streams for the interface languages, in the ISO 639-2/B form that
// Matroska stores (so "ger", not "deu"); the "languages" message domain names both forms.
extern const std::string LANGUAGE_SUBTITLE_ENGLISH;    // "eng"
extern const std::string LANGUAGE_SUBTITLE_RUSSIAN;    // "rus"
extern const std::string LANGUAGE_SUBTITLE_GERMAN;     // "ger"
extern const std::string LANGUAGE_SUBTITLE_FRENCH;     // "fre"
extern const std::string LANGUAGE_SUBTITLE_SPANISH;    // "spa"
extern const std::string LANGUAGE_SUBTITLE_ITALIAN;    // "ita"
extern const std::string LANGUAGE_SUBTITLE_JAPANESE;   // "jpn"
extern const std::string LANGUAGE_SUBTITLE_DUTCH;      // "dut"
extern const std::string LANGUAGE_SUBTITLE_POLISH;     // "pol"
extern const std::string LANGUAGE_SUBTITLE_PORTUGUESE; // "por"
extern const std::string LANGUAGE_SUBTITLE_TURKISH;    // "tur"

} // namespace Core
} // namespace Ordane
