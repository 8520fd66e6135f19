#pragma once

#include <QString>

/// Display text of one stored term or note. With an empty content key the stored text is plain and
/// "#13#10" stands for each line break. Otherwise the stored text is base64 of the UTF-16LE bytes
/// enciphered with CAST-256 in CFB-8 mode, keyed by SHA-1 of the pass phrase (prefix + content key),
/// the initial vector being the encipherment of the zero block. Every call starts afresh and keeps
/// nothing: no key material survives the call. Never fails: damaged input gives some text.
QString DecryptThis(const QString& anEncryptedString, const QString& strContentKey,
                    const QString& strPassPhrasePrefix);
