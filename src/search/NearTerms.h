#pragma once

#include "search/FullSearch.h"
#include "search/Listing.h"

#include <QString>
#include <vector>

class GlossaryStore;

/// Near terms of a text that matches nothing.
struct NearTermsResult {
    NearStep step = NearStep::None;
    std::vector<ResultRow> rows;
    int bestRow = -1;
    bool limitReached = false;
};

/// The near terms of searchedText in the languages the request searches, from the first of these steps
/// that finds any (each compares words, case and accents folded whatever the options say):
/// 1. Forms: the text's words, without one leading article or elided article or preposition ("l'",
///    "les", "dell'"...), stand in the term as consecutive words of the same Snowball stems (a plural,
///    a feminine: "créances" lists "créance" and "créance douteuse").
/// 2. Held terms: the text holds the whole term as consecutive words ("la facture pro forma ci-jointe"
///    lists "facture pro forma"); the longest terms first, terms shorter than minLength left out.
/// 3. Typos: the term is within the edits allowed of the whole text or of one of its words, or the
///    text's words stand as consecutive words of the term each within its own edits; a word of 5 to 8
///    letters allows one edit (insertion, deletion, substitution, transposition), of 9 or more two,
///    shorter words none.
/// Rows keep the table order but in step 2; the best row is the term whose stems equal the text's
/// (its caption first), the longest held term, or the term of fewest edits (near the whole text before
/// near one of its words). At most maxResults rows.
/// Every term is deciphered as it is compared; nothing deciphered is kept but the returned rows.
NearTermsResult FindNearTerms(const GlossaryStore& store, const QString& searchedText,
                              const SearchRequest& request);

/// An entry whose term is the searched text in another form, by its place in the display order's table.
struct SameFormEntry {
    size_t entry;
    bool inCaption; ///< the caption's term has the text's forms (else the paired term has)
};

/// The entries whose whole term has the searched text's Snowball stems, word for word (after one leading
/// article): the singular of a plural, the masculine of a feminine ("créances" gives "créance", not
/// "créance douteuse"), in the languages the request searches, in table order. Terms are deciphered as
/// they are compared and nothing deciphered is kept.
std::vector<SameFormEntry> FindSameFormEntries(const GlossaryStore& store, const QString& searchedText,
                                               const SearchRequest& request);
