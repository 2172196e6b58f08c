// How ships are named in words, the same in the briefing and on the map.
#pragma once

#include <string>
#include <string_view>

// The class id without its type prefix: "NDDFletcher" is the Fletcher class,
// "NBBQElizabeth" the QElizabeth class. An id of another form stays whole.
std::string_view ClassLabel(std::string_view class_id);

// "destroyer", "heavy cruiser", ... from the type abbreviation; an unknown
// abbreviation as it is written.
std::string KindWord(std::string_view type_abbreviation, bool plural = false);

// "Fletcher class destroyer": the class label and the kind, what of them
// the file gives; empty for neither.
std::string ClassAndKindWords(std::string_view class_id, std::string_view type_abbreviation);

// "British", "Japanese", ... from a Nationality value; another value as it
// is written, capitalised.
std::string NationalityWord(std::string_view nationality);
