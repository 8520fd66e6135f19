#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

/// The fuzzer's bytes read as UTF-16LE code units (an odd last byte is dropped), so that every code
/// unit, lone surrogate halves included, can be reached.
inline QString utf16FromBytes(const std::uint8_t* data, std::size_t size) {
    QString text(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    for (std::size_t i = 0; i + 1 < size; i += 2)
        text[static_cast<qsizetype>(i / 2)] = QChar(char16_t(data[i] | (data[i + 1] << 8)));
    return text;
}

/// Stops the run with a message when an invariant does not hold, so that the fuzzer keeps the input.
#define FUZZ_CHECK(condition)                                                                                \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition);           \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)
