#pragma once

#include <QString>

#include <functional>

// The text a learner reads when an item shows its stored solution: capital tags resolved and the stored
// alternatives turned into a readable list. Pure functions; the arguments are left unchanged.
namespace mdlCommonObjects {

// The part of Text before the first Separator (the whole text when it holds none), capital tags resolved;
// not trimmed. An empty Separator gives "".
QString CutAtSeparator(const QString& Text, const QString& Separator);

// A solution with ";" alternatives lists them all, each trimmed, in stored order joined by ", ", so
// "<u>i have been; I've been" reads "I have been, I've been". Any other solution shows only what stands
// before its first Separator: "went, has gone" with "," reads "went".
QString FormatSolution(const QString& Solution, const QString& Separator);

// What a box too small for FormatSolution's whole list shows: the list cut after the last alternative with
// which Fits still accepts the text, so that every alternative shown is whole and the learner reads the
// first ones rather than pieces of all. The first alternative stands even when it does not fit. Where
// Typed, what the box holds, is typed as an alternative the cut leaves out (IsTypedAs), that alternative
// stands first, so that a right answer is shown among the accepted ones. A solution that fits, or that
// holds no ";", shows as FormatSolution shows it.
QString FormatSolutionToFit(const QString& Solution, const QString& Separator,
                            const std::function<bool(const QString&)>& Fits, const QString& Typed);

// The revealed solution of an item where the solution "0" means that no word is needed: each alternative
// that is exactly "0" shows as "-", the alternatives kept as stored with ";" shown as "," ("0;not" reads
// "-,not", "had,0" reads "had,-"). A solution with no such alternative shows as FormatSolution does, so a
// "0" inside a word or number ("10", "2000") stays. Capital tags are resolved either way.
QString FormatNoWordSolution(const QString& Solution, const QString& Separator);

// FormatNoWordSolution's text cut to fit as FormatSolutionToFit cuts FormatSolution's: the first
// alternatives, each as the whole text shows it ("-" for a no-word alternative), the one Typed is typed as
// standing first where the cut leaves it out.
QString FormatNoWordSolutionToFit(const QString& Solution, const QString& Separator,
                                  const std::function<bool(const QString&)>& Fits, const QString& Typed);

} // namespace mdlCommonObjects
