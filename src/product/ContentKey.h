#pragma once

#include <QString>

/// What deciphers one product's content, and all the glossary store takes of the product.
struct ContentKey {
    QString strContentKeyHex;    ///< content key as hex digit pairs; empty selects plain content
    QString strPassPhrasePrefix; ///< first piece of the content pass phrase
};
