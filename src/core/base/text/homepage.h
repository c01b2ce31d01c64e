#pragma once

#include <QString>

namespace qhtml {

// The program's home page, set by the build: named in new pages, in "Link to US!" and in the
// version credit. The maker's address and the product's are the one address.
inline QString MakerHomePage()
{
    return QStringLiteral(QHTML_MAKER_HOME_PAGE);
}

} // namespace qhtml
