#include "search/NearTerms.h"

#include "glossary/GlossaryStore.h"
#include "text/TextOps.h"

NearTermsResult FindNearTerms(const GlossaryStore& store, const QString& searchedText,
                              const SearchOptions& options, DisplayOrder order, int numbOfLanguages,
                              int maxResults) {
    (void)store;
    (void)searchedText;
    (void)options;
    (void)order;
    (void)numbOfLanguages;
    (void)maxResults;
    return {};
}
