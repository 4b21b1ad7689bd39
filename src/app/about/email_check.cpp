/*
 * Checks an address in one left-to-right pass of a state machine over UTF-16 code units: each unit
 * either moves the state on or rejects the address at once, and at the end the final state and a
 * count of domain parts decide the answer.
 */
#include "app/about/email_check.h"

#include <cstdint>
#include <string_view>

namespace {
enum class TState : uint8_t {
  Begin,
  Atom,
  QuotedText,
  QuotedChar,
  QuoteEnd,
  LocalPeriod,
  ExpectSubDomain,
  SubDomain,
  Hyphen,
};

// Atom characters are code units 33 to 254 except 127 and the listed specials, so Latin-1 letters
// above 127 pass but spaces and control characters do not.
bool IsAtom(char16_t c) {
  if (c < 33 || c > 254 || c == 127) return false;
  constexpr std::u16string_view kSpecials = u"\"(),./:;<>@[\\]";
  return kSpecials.find(c) == std::u16string_view::npos;
}
bool IsLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
}  // namespace

bool IsValidEmail(const QString& address) {
  TState state = TState::Begin;
  // Starts at 1 for the part after the at sign; each period inside the domain adds one.
  int subDomains = 1;
  for (const QChar qc : address) {
    const char16_t c = qc.unicode();
    bool accepted = true;
    switch (state) {
      case TState::Begin:
        if (IsAtom(c))
          state = TState::Atom;
        else if (c == u'"')
          state = TState::QuotedText;
        else
          accepted = false;
        break;
      case TState::Atom:
        if (c == u'@')
          state = TState::ExpectSubDomain;
        else if (c == u'.')
          state = TState::LocalPeriod;
        else if (!IsAtom(c))
          accepted = false;
        break;
      case TState::QuotedText:
        if (c == u'\\')
          state = TState::QuotedChar;
        else if (c == u'"')
          state = TState::QuoteEnd;
        else if (c > 255 || c == 13)
          accepted = false;
        break;
      // Any unit after a backslash is taken as it is, even a quote or one above 255.
      case TState::QuotedChar:
        state = TState::QuotedText;
        break;
      case TState::QuoteEnd:
        if (c == u'@')
          state = TState::ExpectSubDomain;
        else if (c == u'.')
          state = TState::LocalPeriod;
        else
          accepted = false;
        break;
      case TState::LocalPeriod:
        if (IsAtom(c))
          state = TState::Atom;
        else if (c == u'"')
          state = TState::QuotedText;
        else
          accepted = false;
        break;
      case TState::ExpectSubDomain:
        if (IsLetter(c))
          state = TState::SubDomain;
        else
          accepted = false;
        break;
      case TState::SubDomain:
        if (c == u'.') {
          state = TState::ExpectSubDomain;
          ++subDomains;
        } else if (c == u'-') {
          state = TState::Hyphen;
        } else if (!IsLetter(c) && !IsDigit(c)) {
          accepted = false;
        }
        break;
      // Runs of hyphens are allowed, but an address cannot end here, because only SubDomain is
      // accepted at the end.
      case TState::Hyphen:
        if (IsLetter(c) || IsDigit(c))
          state = TState::SubDomain;
        else if (c != u'-')
          accepted = false;
        break;
    }
    if (!accepted) return false;
  }
  return state == TState::SubDomain && subDomains >= 2;
}
