#pragma once

#include <QString>

/// A stored text read through the cryptographic library's own filter chain and CFB mode object
/// (base64 decoder skipping characters outside the alphabet, CFB with one byte of feedback): an
/// independent reading of the stored form, for comparing the program's hand-written decoding with.
QString libraryDecrypt(const QString& stored, const QString& contentKey, const QString& prefix);
