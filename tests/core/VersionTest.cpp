#include "product/ProductConfig.h"

#include <gtest/gtest.h>

// The About panel shows "Ver " + strVersion + strVersionSuffix: the same version the package, the
// AppStream release and the manual page carry (GLOSSARY_FULL_VERSION, from cmake/Version.cmake).
TEST(Version, AboutPanelVersionIsTheBuildVersion) {
    const ProductConfig c = thisProduct();
    EXPECT_EQ(c.strVersion + c.strVersionSuffix, QStringLiteral(GLOSSARY_FULL_VERSION));
    EXPECT_FALSE(c.strVersionSuffix.isEmpty());
}
