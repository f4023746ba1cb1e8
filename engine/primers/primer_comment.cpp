/*
 * Reads and writes the COMMENT element of a primer's details cell. Reading goes through parseXML
 * and unescapeMarkup. Writing turns line breaks into kCommentLineBreak, escapes the text and puts
 * the element in place of an existing one, finding the tags ignoring letter case.
 * DesignedPrimerComment assembles a designed primer's first comment from localized texts.
 */
#include "engine/primers/primer_comment.h"

#include "engine/sequence/markup_escape.h"
#include "engine/sequence/tagged_text.h"
#include "engine/sequence/text_case.h"
#include "engine/texts/primer_list_texts.h"

namespace quillon {
namespace {

constexpr std::string_view kOpening = "<COMMENT>";
constexpr std::string_view kClosing = "</COMMENT>";

// The tag is folded once and compared with each window of the text. When the tag is longer than
// the rest of the text, the loop never runs and npos is returned.
std::size_t findIgnoringCase(std::string_view text, std::string_view tag, std::size_t from = 0) {
  const std::string folded = foldCase(tag);
  for (std::size_t at = from; at + tag.size() <= text.size(); ++at) {
    if (equalsIgnoringCase(text.substr(at, tag.size()), folded)) return at;
  }
  return std::string_view::npos;
}

std::string lineBreaksAsMarks(std::string_view text) {
  std::string marked;
  marked.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      // A CR LF pair counts as one break, so "a\r\nb" gives "a%LF%b"; a lone CR or LF also gives
      // one mark.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      marked += kCommentLineBreak;
    } else {
      marked += text[i];
    }
  }
  return marked;
}

}  // namespace

std::string PrimerCommentText(std::string_view details) {
  return unescapeMarkup(parseXML("COMMENT", details));
}

std::string PrimerCommentForDisplay(std::string_view details) {
  return fillPlaceholder(PrimerCommentText(details), kCommentLineBreak, "\n");
}

std::string DetailsWithComment(std::string_view details, std::string_view comment) {
  const std::string element =
      std::string(kOpening) + escapeMarkup(lineBreaksAsMarks(comment)) + std::string(kClosing);
  const std::size_t opening = findIgnoringCase(details, kOpening);
  // Without an element, the new one is appended after the quality text.
  if (opening == std::string_view::npos) return std::string(details) + element;
  // An element left open runs to the end of the cell: the new one replaces all of it.
  const std::size_t closing = findIgnoringCase(details, kClosing, opening);
  // The closing tag is searched from the opening one on, so a stray closing tag earlier in the
  // cell is not taken.
  const std::string after = closing == std::string_view::npos
                                ? ""
                                : std::string(details.substr(closing + kClosing.size()));
  return std::string(details.substr(0, opening)) + element + after;
}

std::string DesignedPrimerComment(std::string_view date, std::string_view version,
                                  std::string_view targetName, const LocalizedTexts& texts) {
  std::string comment(date);
  comment += ": ";
  comment += texts.Mulltilinguisme("TAmorceDessineParQuillon");
  comment += version;
  comment += texts.Mulltilinguisme("TAgainst");
  comment += targetName;
  return comment;
}

}  // namespace quillon
