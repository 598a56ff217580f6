#pragma once

#include <QString>

// Texts that end in the product's support address. The address is a product setting, which may be empty.

// The application's dynamic property "linkStyle", the style of links in rich texts; empty without an application.
QString LinkStyle();

// before, a mailto link on the support address (HTML-escaped, styled with LinkStyle()) and after; without an
// address, withoutAddress alone, so that no empty link is shown.
QString WithSupportLink(const QString& before, const QString& after, const QString& withoutAddress);
