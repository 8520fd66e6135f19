#pragma once

// Reads the process's own writable anonymous memory (live and freed heap blocks alike) through
// /proc/self/mem, so that freed blocks can be read without touching them, and finds the terms given.

#include "text/TextOps.h"

#include <QString>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <unordered_map>
#include <vector>

namespace heapscan {

// The reference terms are kept XORed with this, so that the scanner's own tables hold no term.
constexpr char16_t kMask = 0xA5A5;
constexpr std::uint64_t kKeyMask = 0xA5A5A5A5A5A5A5A5ULL;
constexpr size_t kPrefixUnits = 3; // every term is at least this long

inline std::uint64_t prefixKey(const char16_t* units) {
    std::uint64_t k = 0;
    for (size_t i = 0; i < kPrefixUnits; ++i)
        k |= std::uint64_t(units[i]) << (16 * i);
    return k ^ kKeyMask;
}

/// The terms to look for, kept masked, and the scan.
class TermScanner {
public:
    /// Takes a deciphered term, keeps it masked and wipes the given text.
    void add(QString& term) {
        if (term.size() >= qsizetype(kPrefixUnits)) {
            std::u16string masked(size_t(term.size()), u'\0');
            for (qsizetype i = 0; i < term.size(); ++i)
                masked[size_t(i)] = char16_t(term.at(i).unicode() ^ kMask);
            if (m_known.insert(masked).second) {
                m_first.set(term.at(0).unicode());
                char16_t head[kPrefixUnits];
                for (size_t i = 0; i < kPrefixUnits; ++i)
                    head[i] = term.at(qsizetype(i)).unicode();
                m_byPrefix[prefixKey(head)].push_back(m_terms.size());
                m_terms.push_back(std::move(masked));
            }
        }
        WipeText(term);
    }

    size_t termCount() const { return m_terms.size(); }

    /// Indexes of the terms found anywhere in the process's writable anonymous memory.
    std::set<size_t> scan() {
        std::set<size_t> found;
        std::ifstream maps("/proc/self/maps");
        const int mem = ::open("/proc/self/mem", O_RDONLY);
        EXPECT_GE(mem, 0);
        std::string line;
        std::vector<std::pair<std::uintptr_t, std::uintptr_t>> regions;
        while (std::getline(maps, line)) {
            std::istringstream in(line);
            std::string range, perms, offset, dev, inode, path;
            in >> range >> perms >> offset >> dev >> inode;
            std::getline(in, path);
            path.erase(0, path.find_first_not_of(' '));
            if (perms.size() < 2 || perms[0] != 'r' || perms[1] != 'w')
                continue;
            if (!path.empty() && path != "[heap]")
                continue; // files, the stack and the vdso hold no heap blocks
            const std::uintptr_t begin = std::stoull(range.substr(0, range.find('-')), nullptr, 16);
            const std::uintptr_t end = std::stoull(range.substr(range.find('-') + 1), nullptr, 16);
            if (end - begin > (std::uintptr_t(1) << 30))
                continue; // sanitizer shadow and reserved ranges, not allocations
            regions.emplace_back(begin, end);
        }
        for (const auto& [begin, end] : regions)
            scanRegion(mem, begin, end, found);
        ::close(mem);
        return found;
    }

    /// A found term, readable, for a failure message.
    QString term(size_t index) const {
        QString t;
        for (char16_t u : m_terms[index])
            t.append(QChar(char16_t(u ^ kMask)));
        return t;
    }

private:
    static constexpr size_t kChunk = size_t(1) << 20;
    static constexpr size_t kOverlap = 512; // bytes; longer than any term

    void scanRegion(int mem, std::uintptr_t begin, std::uintptr_t end, std::set<size_t>& found) {
        const std::uintptr_t own = reinterpret_cast<std::uintptr_t>(m_buffer.get());
        if (begin <= own && own < end)
            return; // the scanner's own chunk buffer, a copy of what was read last
        for (std::uintptr_t at = begin; at < end; at += kChunk - kOverlap) {
            const size_t want = std::min<std::uintptr_t>(kChunk, end - at);
            const ssize_t got = ::pread(mem, m_buffer.get(), want, off_t(at));
            if (got <= 0)
                break;
            scanChunk(reinterpret_cast<const char16_t*>(m_buffer.get()), size_t(got) / 2, found);
            if (at + want >= end)
                break;
        }
    }

    // The store's own stored texts are base64 held as UTF-16, and a short term turns up in them by
    // chance ("TVA" inside "x3TVAq=="); a match counts only when no base64 character touches it.
    static bool standsAlone(const char16_t* units, size_t count, size_t at, size_t length) {
        auto base64 = [](char16_t u) {
            return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') ||
                   u == u'+' || u == u'/' || u == u'=';
        };
        const bool before = at > 0 && base64(units[at - 1]);
        const bool after = at + length < count && base64(units[at + length]);
        return !before && !after;
    }

    void scanChunk(const char16_t* units, size_t count, std::set<size_t>& found) {
        for (size_t i = 0; i + kPrefixUnits <= count; ++i) {
            if (!m_first.test(units[i]))
                continue;
            const auto hit = m_byPrefix.find(prefixKey(units + i));
            if (hit == m_byPrefix.end())
                continue;
            for (size_t t : hit->second) {
                const std::u16string& masked = m_terms[t];
                if (i + masked.size() > count)
                    continue;
                bool same = true;
                for (size_t k = 0; k < masked.size() && same; ++k)
                    same = char16_t(units[i + k] ^ kMask) == masked[k];
                if (same && standsAlone(units, count, i, masked.size()))
                    found.insert(t);
            }
        }
    }

    struct Unmap {
        void operator()(char* p) const { ::munmap(p, kChunk); }
    };
    static char* mapChunk() {
        void* p = ::mmap(nullptr, kChunk, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        return p == MAP_FAILED ? nullptr : static_cast<char*>(p);
    }

    std::unique_ptr<char, Unmap> m_buffer{mapChunk()};
    std::set<std::u16string> m_known;
    std::vector<std::u16string> m_terms;
    std::unordered_map<std::uint64_t, std::vector<size_t>> m_byPrefix;
    std::bitset<65536> m_first;
};

/// Up to ten found terms, quoted, for a failure message.
inline std::string sample(const TermScanner& scanner, const std::set<size_t>& found) {
    std::string out;
    size_t shown = 0;
    for (size_t t : found) {
        if (shown++ == 10)
            break;
        out += " \"" + scanner.term(t).toStdString() + "\"";
    }
    return out;
}

} // namespace heapscan
