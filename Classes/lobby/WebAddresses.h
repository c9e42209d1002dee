// The web pages that the game asks its host to open. They are settings of the product, and are kept only here.
#pragma once

namespace slots::web_address {

inline constexpr const char* kStorePage = "https://store.example.org/slots";
inline constexpr const char* kContacts = "https://support.example.org/contacts";
inline constexpr const char* kPrivacyPolicy = "https://support.example.org/privacy";
inline constexpr const char* kTermsOfUse = "https://support.example.org/terms";

} // namespace slots::web_address
