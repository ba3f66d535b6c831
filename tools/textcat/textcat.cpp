// Compiles the gettext catalogues in po/ into one C++ source, so the game carries every
// language inside itself and a test run needs no data folder to read its texts.
//
//   textcat OUTPUT.cpp ja.po en.po ...
//
// Each file's name (without .po) is its language code; the first file given is the
// game's own language. Entries are sorted by key so a lookup is a binary search. A file
// that cannot be read, an entry without a closed string or a key given twice in one file
// stops the build with the file and line named.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Entry {
  std::string key;
  std::string text;
  bool fuzzy = false;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  std::fprintf(stderr, "textcat: %s: %s\n", where.c_str(), what.c_str());
  std::exit(1);
}

// The body of one "..." string of a .po line, escapes resolved.
std::string Unquote(const std::string& line, size_t from, const std::string& where) {
  const size_t open = line.find('"', from);
  const size_t close = line.rfind('"');
  if (open == std::string::npos || close == open) Fail(where, "expected a quoted string");
  std::string out;
  for (size_t i = open + 1; i < close; ++i) {
    char c = line[i];
    if (c == '\\' && i + 1 < close) {
      const char e = line[++i];
      switch (e) {
        case 'n': c = '\n'; break;
        case 't': c = '\t'; break;
        case 'f': c = '\f'; break;  // a page break in dialogue
        case '"': c = '"'; break;
        case '\\': c = '\\'; break;
        default: Fail(where, std::string("unknown escape \\") + e);
      }
    }
    out += c;
  }
  return out;
}

std::vector<Entry> ReadPo(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) Fail(path.string(), "cannot be read");
  std::vector<Entry> entries;
  Entry current;
  std::string* target = nullptr;
  bool fuzzy = false;
  std::string line;
  int number = 0;
  auto finish = [&] {
    if (target != nullptr && !current.key.empty()) {
      current.fuzzy = fuzzy;
      entries.push_back(current);
    }
    current = Entry{};
    target = nullptr;
    fuzzy = false;
  };
  while (std::getline(in, line)) {
    ++number;
    const std::string where = path.string() + ":" + std::to_string(number);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (line.rfind("#,", 0) == 0) {
      if (line.find("fuzzy") != std::string::npos) fuzzy = true;
      continue;
    }
    if (line[0] == '#') continue;
    if (line.rfind("msgctxt", 0) == 0) Fail(where, "contexts are not used; make the key unique instead");
    if (line.rfind("msgid_plural", 0) == 0) Fail(where, "plural forms are not used");
    if (line.rfind("msgid ", 0) == 0) {
      const bool keepFuzzy = fuzzy;
      finish();
      fuzzy = keepFuzzy;
      current.key = Unquote(line, 5, where);
      target = &current.key;
    } else if (line.rfind("msgstr ", 0) == 0) {
      if (target != &current.key) Fail(where, "msgstr without msgid");
      current.text = Unquote(line, 6, where);
      target = &current.text;
    } else if (line[0] == '"') {
      if (target == nullptr) Fail(where, "a string outside an entry");
      *target += Unquote(line, 0, where);
    } else {
      Fail(where, "not a line of a .po file");
    }
  }
  finish();
  std::map<std::string, int> seen;
  for (const Entry& e : entries) {
    if (++seen[e.key] > 1) Fail(path.string(), "key \"" + e.key + "\" is given twice");
  }
  return entries;
}

// A C++ string literal holding `s` byte for byte.
std::string Literal(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\f') {
      out += "\\f";
    } else if (c < 0x20) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\%03o", c);
      out += buffer;
    } else {
      out += static_cast<char>(c);
    }
  }
  // Closing and reopening keeps an escape from swallowing the next character.
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: textcat OUTPUT.cpp LANG.po...\n");
    return 2;
  }
  std::ostringstream out;
  out << "// Made by tools/textcat from the catalogues in po/; edit those, not this.\n"
         "#include \"app/text_catalogue.h\"\n\nnamespace {\n\n";
  std::vector<std::string> codes;
  for (int i = 2; i < argc; ++i) {
    const std::filesystem::path path = argv[i];
    std::vector<Entry> entries = ReadPo(path);
    // Fuzzy or untranslated entries are not texts yet: the game's own language shows instead.
    std::erase_if(entries, [](const Entry& e) { return e.fuzzy || e.text.empty(); });
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.key < b.key; });
    const std::string code = path.stem().string();
    codes.push_back(code);
    out << "constexpr TextEntry k_" << code << "[] = {\n";
    for (const Entry& e : entries) out << "    {" << Literal(e.key) << ", " << Literal(e.text) << "},\n";
    if (entries.empty()) out << "    {\"\", \"\"},\n";
    out << "};\n\n";
  }
  out << "}  // namespace\n\nconst TextCatalogue kTextCatalogues[] = {\n";
  for (const std::string& code : codes) {
    out << "    {\"" << code << "\", k_" << code << ", sizeof k_" << code << " / sizeof k_" << code
        << "[0]},\n";
  }
  out << "};\nconst int kTextCatalogueCount = " << codes.size() << ";\n";

  // Written only when it changed, so an unchanged catalogue rebuilds nothing.
  const std::string text = out.str();
  std::ifstream old(argv[1], std::ios::binary);
  std::stringstream oldText;
  oldText << old.rdbuf();
  if (old && oldText.str() == text) return 0;
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file << text;
  return file ? 0 : 1;
}
