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

/// The near terms of searchedText in the searched languages, from the first of these steps that finds
/// any: the text's own forms, the terms it holds as whole words, the terms within its typing errors.
/// Case and accents are folded whatever the options say. Every term is deciphered as it is compared;
/// nothing deciphered is kept but the returned rows.
NearTermsResult FindNearTerms(const GlossaryStore& store, const QString& searchedText,
                              const SearchOptions& options, DisplayOrder order, int numbOfLanguages,
                              int maxResults);
