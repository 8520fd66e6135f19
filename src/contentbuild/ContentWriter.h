#pragma once

#include "contentbuild/TermList.h"

#include <QString>

/// C++ source of a content module serving `content`, terms and notes as enciphered literals under the
/// given key (plain form when the key is empty). `functionName` names the function that returns the
/// module (productContent for the program). Entries are written 80 to a routine.
QString writeContentModule(const BuiltContent& content, const QString& strContentKey,
                           const QString& strPassPhrasePrefix, const QString& functionName,
                           const QString& sourceName);
