#pragma once

#include <QString>

/// The stored form of a display text: the inverse of DecryptThis (glossary/Decipher.h) under the same
/// key (with an empty key, line breaks CR LF become "#13#10"). Only the content build enciphers.
QString EncryptThis(const QString& strText, const QString& strContentKey, const QString& strPassPhrasePrefix);
