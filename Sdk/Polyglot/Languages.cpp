/*
 * Defines the locale ids and subtitle codes as strings, both lists in the same order of languages.
 */
#include "Sdk/Polyglot/Languages.h"

namespace Ordane {
namespace Core {

// The manager puts such an id into a path twice, "de_DE" giving de_DE/core.domain_de_DE.qm, so
// spelling and case must match the files.
const std::string LANGUAGE_EN_US = "en_US";
const std::string LANGUAGE_RU_RU = "ru_RU";
const std::string LANGUAGE_DE_DE = "de_DE";
const std::string LANGUAGE_FR_FR = "fr_FR";
const std::string LANGUAGE_ES_ES = "es_ES";
const std::string LANGUAGE_IT_IT = "it_IT";
const std::string LANGUAGE_JA_JP = "ja_JP";
const std::string LANGUAGE_NL_NL = "nl_NL";
const std::string LANGUAGE_PL_PL = "pl_PL";
const std::string LANGUAGE_PT_BR = "pt_BR";
const std::string LANGUAGE_TR_TR = "tr_TR";

// These are lookup keys, so changing a code needs the same key in each locale's "languages"
// catalogue.
const std::string LANGUAGE_SUBTITLE_ENGLISH = "eng";
const std::string LANGUAGE_SUBTITLE_RUSSIAN = "rus";
const std::string LANGUAGE_SUBTITLE_GERMAN = "ger";
const std::string LANGUAGE_SUBTITLE_FRENCH = "fre";
const std::string LANGUAGE_SUBTITLE_SPANISH = "spa";
const std::string LANGUAGE_SUBTITLE_ITALIAN = "ita";
const std::string LANGUAGE_SUBTITLE_JAPANESE = "jpn";
const std::string LANGUAGE_SUBTITLE_DUTCH = "dut";
const std::string LANGUAGE_SUBTITLE_POLISH = "pol";
const std::string LANGUAGE_SUBTITLE_PORTUGUESE = "por";
const std::string LANGUAGE_SUBTITLE_TURKISH = "tur";

} // namespace Core
} // namespace Ordane
