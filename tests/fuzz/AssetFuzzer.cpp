// A mutation fuzzer over the game's data: each case damages one file of a
// copied assets folder (JSON by its tree, SVG by its numbers and elements,
// WAV by its chunks, any of them by raw bytes, or swaps the file for a
// folder, a named pipe, a link to an endless device or an over-large file)
// or the input file that drives the run, and runs the real program headless
// on it. Refusing the data (exit 1) or the input file
// (exit 2) or running it (exit 0) is fine; a crash, a sanitizer report or a
// hang is a finding, kept with the damaged file so that it can become a
// regression case.
//
// usage: asset_fuzzer --antwall EXE --assets DIR --input FILE --out DIR
//                     [--seconds S] [--jobs N] [--seed N] [--frames N] [--timeout S]
//        asset_fuzzer --antwall EXE --assets DIR --input FILE --replay CASE_DIR
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Either out or replay must be given, which Parse checks. When both are, main takes the replay
// path and leaves out unused.
struct Options {
  std::string antwall, assets, input, out, replay;
  double seconds = 60;
  int jobs = 4;
  std::uint64_t seed = 1;
  int frames = 240;
  double timeout = 30;
};

// A file that cannot be opened reads as an empty string, with no error raised.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Creates the parent folders first, as a kept case can lie several levels below a folder that does
// not exist yet. The stream is a temporary, closed at the end of the statement, so a child started
// afterwards reads the whole text.
void WriteFile(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// ---- mutations ---------------------------------------------------------

class Mutator {
 public:
  // The choices follow from the seed, the dictionary and the order of the texts passed in, as one
  // generator serves the whole object.
  Mutator(std::uint64_t seed, std::vector<std::string> dictionary) : rng_(seed), dict_(std::move(dictionary)) {}

  // Four times in five the text is parsed and its tree edited, so that the result is still JSON
  // and gets past the parser to the code that reads the values. The other fifth, and text that
  // does not parse, is damaged as raw bytes.
  std::string Mutate(const std::string& text) {
    if (Chance(0.2)) return MutateBytes(text);
    json doc;
    try {
      doc = json::parse(text);
    } catch (const json::exception&) {
      return MutateBytes(text);
    }
    // Pick(3) gives 0 to 2, so a document takes one to three edits. Later rounds work on what the
    // earlier ones left.
    int rounds = 1 + static_cast<int>(Pick(3));
    for (int i = 0; i < rounds; ++i) MutateTree(doc);
    return Chance(0.5) ? doc.dump() : doc.dump(1);
  }

 public:
  /// SVG text: a number made extreme, an element repeated, an attribute of
  /// extreme value added, or raw byte edits.
  std::string MutateSvg(std::string s) {
    static const std::vector<std::string> numbers = {"1e39",
                                                     "-1e39",
                                                     "1e308",
                                                     "-1e308",
                                                     "3.5e38",
                                                     "1e-45",
                                                     "0",
                                                     "-0",
                                                     "nan",
                                                     "inf",
                                                     "99999999999999999999",
                                                     "1e6",
                                                     "1000001",
                                                     "-2147483649",
                                                     ".",
                                                     "1e",
                                                     "--1"};
    switch (Pick(5)) {
      case 0:
      case 1: {  // a number made extreme
        std::vector<std::pair<std::size_t, std::size_t>> spans;
        for (std::size_t i = 0; i < s.size();) {
          if (std::isdigit(static_cast<unsigned char>(s[i])) && (i == 0 || s[i - 1] != '#')) {
            std::size_t j = i;
            while (j < s.size() && (std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == '.')) ++j;
            spans.push_back({i, j - i});
            i = j;
          } else {
            ++i;
          }
        }
        if (spans.empty()) return MutateBytes(s);
        int rounds = 1 + static_cast<int>(Pick(3));
        for (int r = 0; r < rounds && !spans.empty(); ++r) {
          std::size_t k = Pick(spans.size());
          auto [at, len] = spans[k];
          s.replace(at, len, numbers[Pick(numbers.size())]);
          spans.erase(spans.begin() + static_cast<long>(k), spans.end());  // later spans moved
        }
        return s;
      }
      case 2: {  // an element repeated, sometimes many times
        std::size_t open = s.find('<', Pick(s.size()));
        if (open == std::string::npos || open + 1 >= s.size() || s[open + 1] == '/' || s[open + 1] == '?')
          return MutateBytes(s);
        std::size_t close = s.find('>', open);
        if (close == std::string::npos) return MutateBytes(s);
        std::string element = s.substr(open, close - open + 1);
        if (element.size() < 2 || element[element.size() - 2] != '/') element.insert(element.size() - 1, "/");
        std::size_t n = Chance(0.3) ? 12000 : 1 + Pick(50);
        std::string many;
        for (std::size_t i = 0; i < n; ++i) many += element;
        s.insert(close + 1, many);
        return s;
      }
      case 3: {  // an attribute of extreme value on some element
        static const std::vector<std::string> names = {
            "x1",      "x2",        "y1",    "y2",     "cx",          "cy",           "r",
            "rx",      "fx",        "width", "height", "offset",      "stroke-width", "opacity",
            "viewBox", "transform", "d",     "points", "stop-opacity"};
        std::size_t open = s.find('<', Pick(s.size()));
        if (open == std::string::npos) return MutateBytes(s);
        std::size_t name = open + 1;
        while (name < s.size() && std::isalnum(static_cast<unsigned char>(s[name]))) ++name;
        std::string value = numbers[Pick(numbers.size())];
        const std::string& attr = names[Pick(names.size())];
        if (attr == "transform") value = "matrix(" + value + " 0 0 " + value + " 0 0)";
        if (attr == "d") value = "M0 0L" + value + " " + value + "Z";
        if (attr == "viewBox") value = "0 0 " + value + " " + value;
        s.insert(name, " " + attr + "=\"" + value + "\"");
        return s;
      }
      default:
        return MutateBytes(s);
    }
  }

  /// WAV bytes: a chunk size or a format field set to an edge value, the
  /// file cut short, or raw byte edits.
  std::string MutateWav(std::string s) {
    auto put32 = [&](std::size_t at, std::uint32_t v) {
      for (int i = 0; i < 4 && at + static_cast<std::size_t>(i) < s.size(); ++i)
        s[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xff);
    };
    auto put16 = [&](std::size_t at, std::uint16_t v) {
      for (int i = 0; i < 2 && at + static_cast<std::size_t>(i) < s.size(); ++i)
        s[at + static_cast<std::size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xff);
    };
    static const std::vector<std::uint32_t> sizes = {
        0, 1, 2, 3, 4, 15, 16, 0x7fffffffu, 0x80000000u, 0xfffffffeu, 0xffffffffu, 1u << 24};
    const std::size_t fmt = s.find("fmt ");
    const std::size_t data = s.find("data");
    switch (Pick(6)) {
      case 0:  // the data chunk's size
        if (data != std::string::npos) put32(data + 4, sizes[Pick(sizes.size())]);
        return s;
      case 1:  // the data cut to a few bytes, its size told or not
        if (data != std::string::npos) {
          s.resize(std::min(s.size(), data + 8 + Pick(4)));
          if (Chance(0.5)) put32(data + 4, static_cast<std::uint32_t>(s.size() - data - 8));
        }
        return s;
      case 2: {  // a format field at an edge
        if (fmt == std::string::npos) return MutateBytes(s);
        static const std::vector<std::uint16_t> shorts = {0,  1,  2,  3,   7,      8,     9,
                                                          24, 32, 64, 255, 0xfffe, 0xffff};
        std::size_t field =
            fmt + 8 + 2 * Pick(8);  // format, channels, rate (2 halves), byte rate, align, bits
        if (Chance(0.3))
          put32(fmt + 4, sizes[Pick(sizes.size())]);  // the format chunk's size
        else
          put16(field, shorts[Pick(shorts.size())]);
        return s;
      }
      case 3:  // the RIFF size
        put32(4, sizes[Pick(sizes.size())]);
        return s;
      case 4:  // the file cut anywhere
        s.resize(Pick(s.size() + 1));
        return s;
      default:
        return MutateBytes(s);
    }
  }

 private:
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
  // Gives an index from 0 to n - 1. For n = 0 the upper bound n - 1 would wrap to the largest
  // size_t, so 0 comes back instead; that is no usable index, and callers check for an empty
  // container first.
  std::size_t Pick(std::size_t n) { return n ? std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_) : 0; }

  std::string MutateBytes(std::string s) {
    if (s.empty()) return "{";
    switch (Pick(5)) {
      case 0: s[Pick(s.size())] = static_cast<char>(Pick(256)); break;
      // The literal holds 12 characters before its terminator; the number passed to Pick has to
      // change along with it.
      case 1: s.insert(Pick(s.size()), 1, "{}[]\",:0-e.\\"[Pick(12)]); break;
      case 2: {
        std::size_t at = Pick(s.size());
        // The length is held to what is left after the start: with 10 characters and at = 7 the
        // limit is min(16, 3) = 3, so 1 to 3 are erased.
        s.erase(at, 1 + Pick(std::min<std::size_t>(16, s.size() - at)));
        break;
      }
      // Cuts the end off. The new length is below the old one and may be 0.
      case 3: s.resize(Pick(s.size())); break;
      default: {
        std::size_t at = Pick(s.size());
        // Copies a run of up to 64 characters to another place. substr makes its own string, so
        // the insertion cannot disturb the text being copied.
        std::size_t n = 1 + Pick(std::min<std::size_t>(64, s.size() - at));
        s.insert(Pick(s.size()), s.substr(at, n));
      }
    }
    return s;
  }

  // Every node of the tree, parents before children.
  static void Collect(json& node, std::vector<json*>& out) {
    // The pointers lead into the live tree, and the root comes first. Erasing, replacing or
    // appending can leave them dangling, so MutateTree collects anew in each round and makes one
    // change per collection.
    out.push_back(&node);
    if (node.is_object() || node.is_array())
      for (auto& child : node) Collect(child, out);
  }

  // The fixed values sit on edges that readers tend to trip over: the ends of a 32-bit int, 1e300
  // which no float can hold, 1e-40 which is below a float's normal range, empty and mistyped
  // values, and paths that lead out of the assets folder. With a dictionary, about three in ten
  // picks are a known string instead.
  json Interesting() {
    static const std::vector<json> values = {
        0, 1, -1, 2, 16, 255, -2147483648LL, 2147483647LL, 2000000000LL, 100000000LL, 1e300, -1e300, 0.5, -0.5,
        1e-40, 1e9, "", "x", "-1", "0,1", "#", "#FFFFFF", nullptr, true, false, json::array(), json::object(),
        json::array({0, 0}), json::array({1e30, -1e30, 0}), "../../x.json", "/etc/passwd"};
    if (!dict_.empty() && Chance(0.3)) return dict_[Pick(dict_.size())];
    return values[Pick(values.size())];
  }

  // Makes at most one change. A round does nothing when the chosen edit does not fit the chosen
  // node, such as repeating an element of a string.
  void MutateTree(json& doc) {
    std::vector<json*> nodes;
    Collect(doc, nodes);
    // A successful drop has made the collected pointers stale, so the round ends there. Without a
    // list to drop from, the tree is untouched and a general edit follows.
    if (Chance(0.25) && DropComponent(nodes)) return;
    json& node = *nodes[Pick(nodes.size())];
    switch (Pick(7)) {
      case 0:  // a value of another kind or an edge of its range
        // The root is left alone, since replacing it would throw away the whole document at once.
        if (&node != &doc) node = Interesting();
        break;
      case 1:  // drop a field or an element
        if (node.is_object() && !node.empty()) {
          auto it = node.begin();
          // An object's iterator in this library throws on an added offset, so it is stepped
          // forward; an array's iterator below takes the offset directly.
          std::advance(it, static_cast<long>(Pick(node.size())));
          node.erase(it);
        } else if (node.is_array() && !node.empty()) {
          node.erase(node.begin() + static_cast<long>(Pick(node.size())));
        }
        break;
      case 2:  // repeat an element, sometimes many times
        if (node.is_array() && !node.empty()) {
          // Copied out first: push_back may move the array's storage, and a reference to one of
          // its elements would then dangle.
          json copy = node[Pick(node.size())];
          std::size_t n = Chance(0.2) ? 200 : 1 + Pick(3);
          for (std::size_t i = 0; i < n; ++i) node.push_back(copy);
        }
        break;
      case 3:  // swap two elements
        // Both picks may hit the same element, which leaves the array as it was.
        if (node.is_array() && node.size() > 1) std::swap(node[Pick(node.size())], node[Pick(node.size())]);
        break;
      case 4:  // graft another part of the file here
        if (&node != &doc) {
          // The source may contain the node or lie inside it, so a full copy is made before the
          // node is overwritten.
          json graft = *nodes[Pick(nodes.size())];
          node = std::move(graft);
        }
        break;
      case 5:  // numbers nudged
        // An integer 240 becomes 241 or 239; a float 0.5 becomes -0.5 or 500.
        if (node.is_number_integer()) node = node.get<std::int64_t>() + (Chance(0.5) ? 1 : -1);
        else if (node.is_number_float()) node = node.get<double>() * (Chance(0.5) ? -1.0 : 1000.0);
        break;
      default:  // a field that is not there, with a known name
        // The name may already be a field of this object, in which case its value is replaced.
        if (node.is_object() && !dict_.empty()) node[dict_[Pick(dict_.size())]] = Interesting();
    }
  }

  // Objects are made of components that lean on each other: drop one
  // component (or child object) of an object.
  bool DropComponent(const std::vector<json*>& nodes) {
    // Gathers the non-empty lists of the whole document first, so each list has the same chance
    // whatever its length. Returns false, with nothing changed, when there are none.
    std::vector<json*> lists;
    for (json* n : nodes)
      if (n->is_object())
        for (const char* key : {"components", "children"})
          if (auto it = n->find(key); it != n->end() && it->is_array() && !it->empty()) lists.push_back(&*it);
    if (lists.empty()) return false;
    json& list = *lists[Pick(lists.size())];
    list.erase(list.begin() + static_cast<long>(Pick(list.size())));
    return true;
  }

  std::mt19937_64 rng_;
  std::vector<std::string> dict_;
};

// Strings of the shipped files (names, paths, types): mutations that swap one
// for another reach deeper than random text.
std::vector<std::string> Dictionary(const std::vector<fs::path>& files) {
  // The set removes repeats and sorts the words, so their order, and with it the picks made for a
  // seed, does not depend on the order in which the folder was walked.
  std::set<std::string> words;
  for (const auto& f : files) {
    // A file that does not parse adds no words and does not stop the others.
    try {
      std::vector<const json*> stack;
      json doc = json::parse(ReadFile(f));
      stack.push_back(&doc);
      while (!stack.empty()) {
        const json* n = stack.back();
        stack.pop_back();
        // String values of 64 bytes or more are left out; the keys below are taken at any length.
        if (n->is_string() && n->get<std::string>().size() < 64) words.insert(n->get<std::string>());
        if (n->is_object())
          for (auto it = n->begin(); it != n->end(); ++it) {
            words.insert(it.key());
            stack.push_back(&*it);
          }
        if (n->is_array())
          for (const auto& e : *n) stack.push_back(&e);
      }
    } catch (const json::exception&) {
    }
  }
  return {words.begin(), words.end()};
}

// ---- file kinds --------------------------------------------------------

// What can stand where a file should: the loaders must refuse each at once.
const std::vector<std::string> kKinds = {"folder", "fifo", "device-link", "large"};

// Puts a thing of `kind` at `path` in place of the file.
void SwapKind(const fs::path& path, const std::string& kind) {
  std::error_code ec;
  fs::remove_all(path, ec);
  fs::create_directories(path.parent_path());
  if (kind == "folder") {
    fs::create_directory(path);
  } else if (kind == "fifo") {
    if (mkfifo(path.c_str(), 0644) != 0)
      throw std::runtime_error("cannot make a named pipe at " + path.string());
  } else if (kind == "device-link") {
    fs::create_symlink("/dev/zero", path);
  } else if (kind == "large") {
    // Sparse: beyond every cap (the largest is 16 MiB) without writing it.
    WriteFile(path, "{");
    fs::resize_file(path, 32u << 20);
  } else {
    throw std::runtime_error("unknown file kind " + kind);
  }
}

// The file as it was, whatever was put in its place.
void Restore(const fs::path& path, const std::string& original) {
  std::error_code ec;
  fs::remove_all(path, ec);
  WriteFile(path, original);
}

// ---- running one case --------------------------------------------------

struct Outcome {
  // Ok and Refused are acceptable ends; Crash and Hang are the two that Worker keeps as findings.
  enum Kind { Ok, Refused, Crash, Hang } kind = Ok;
  std::string log;
  std::string detail;  // the signal, the status or the sanitizer's summary
};

// Both sanitizers are told to exit with this status. It has to differ from 0, 1 and 2, which Run
// reads as a normal end or a refusal, or a report would be counted as one of those.
constexpr int kSanitizerExit = 86;

// Runs the program in a child process, so its crash leaves the fuzzer running, then sorts the way
// it ended into an Outcome. The folder work belongs to one caller at a time: the data folder and
// the log in it are replaced on each run.
Outcome Run(const Options& o, const fs::path& assets, const fs::path& input, const fs::path& work) {
  fs::path data = work / "data";
  fs::path logFile = work / "log.txt";
  std::error_code ec;
  // Player data saved by the previous run would otherwise change how this one behaves.
  fs::remove_all(data, ec);
  fs::create_directories(data);
  std::vector<std::string> args = {o.antwall,       "--headless", "--frames",           std::to_string(o.frames),
                                   "--assets",      assets,       "--data-dir",         data,
                                   "--input",       input};
  // Everything the child needs is made before the fork: other threads may
  // hold the allocator's lock at that moment.
  std::vector<std::string> env;
  // Inherited sanitizer options are left out because a name that appears twice leaves it open
  // which entry the child reads.
  for (char** e = environ; *e; ++e)
    if (std::strncmp(*e, "ASAN_OPTIONS=", 13) != 0 && std::strncmp(*e, "UBSAN_OPTIONS=", 14) != 0) env.push_back(*e);
  env.push_back("ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:exitcode=" + std::to_string(kSanitizerExit));
  env.push_back("UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:exitcode=" + std::to_string(kSanitizerExit));
  // These arrays point into the strings of args and env, so neither vector may change before
  // execve. Both end with a null pointer, as execve requires.
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::string logPath = logFile.string();
  pid_t pid = fork();
  // Between fork and execve the child makes only plain system calls, as a lock held by another
  // thread at the fork is never released here. Output and errors go to the same log.
  if (pid == 0) {
    int fd = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 1);
    dup2(fd, 2);
    close(fd);
    execve(argv[0], argv.data(), envp.data());
    // Reached only if execve failed. _exit skips the exit handlers and stream buffers copied from
    // the parent. The parent files status 127 under Crash, so a wrong --antwall path shows up as
    // "exit status 127".
    _exit(127);
  }
  if (pid < 0) throw std::runtime_error("cannot start " + o.antwall);
  Outcome r;
  int status = 0;
  auto start = std::chrono::steady_clock::now();
  bool hung = false;
  while (true) {
    // With WNOHANG the call gives 0 while the child still runs. It comes before the time check, so
    // a child that has just ended is not taken for a hang.
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > o.timeout) {
      kill(pid, SIGKILL);
      // Blocks until the killed child is gone: this reaps it, and the log is no longer being
      // written when it is read below.
      waitpid(pid, &status, 0);
      hung = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  r.log = ReadFile(logFile);
  // Tested before the signal, because a child killed for running too long also ends by a signal
  // and would count as a crash.
  if (hung) {
    r.kind = Outcome::Hang;
    r.detail = "no end after " + std::to_string(static_cast<int>(o.timeout)) + " s";
  } else if (WIFSIGNALED(status)) {
    r.kind = Outcome::Crash;
    r.detail = std::string("signal ") + strsignal(WTERMSIG(status));
  } else if (WEXITSTATUS(status) == 0) {
    r.kind = Outcome::Ok;
  } else if (WEXITSTATUS(status) == 1 || WEXITSTATUS(status) == 2) {
    // 1: the data refused; 2: the arguments or the input file refused.
    r.kind = Outcome::Refused;
  } else {
    r.kind = Outcome::Crash;
    r.detail = "exit status " + std::to_string(WEXITSTATUS(status));
  }
  if (r.kind == Outcome::Crash) {
    std::smatch m;
    // The summary line goes into the detail, so that two aborts with different reports get
    // different signatures.
    static const std::regex summary("SUMMARY: [^\n]*");
    if (std::regex_search(r.log, m, summary)) r.detail += ": " + m.str();
  }
  return r;
}

// A refusal names a file, a JSON pointer and a reason: "antwall: FILE: /POINTER: REASON".
bool NamesFileAndPointer(const std::string& log) {
  // The part after the file must begin with a slash: "antwall: a.json: /x/0: too big" matches,
  // while "antwall: a.json: too big" does not. File names with spaces or colons do not match.
  static const std::regex named(R"((^|\n)antwall: (bad --input file: )?[^ :\n]+: /[^\n]*: )");
  return std::regex_search(log, named);
}

// ---- the campaign ------------------------------------------------------

struct Finding {
  std::string signature;
  fs::path dir;
};

// Shared by the workers, which change it under the lock; main reads it after joining them. The
// count unnamed is a part of refused, and crashes and hangs include repeats of a finding already
// kept.
struct Totals {
  long cases = 0, ok = 0, refused = 0, unnamed = 0, crashes = 0, hangs = 0;
  std::vector<std::string> unnamedSamples;
  std::map<std::string, fs::path> findings;  // by signature
};

std::string Signature(const Outcome& r) {
  // The first frame of our own code in the report, else the detail.
  static const std::regex frame(R"(#\d+ 0x[0-9a-f]+ in ([^\n]*?) /[^\n]*/(engine|core|kit|services|game|app)/)");
  std::smatch m;
  std::string sig = r.detail;
  if (std::regex_search(r.log, m, frame)) sig += " in " + m[1].str();
  return sig;
}

void Worker(const Options& o, int id, const std::vector<fs::path>& files, const std::vector<std::string>& dict,
            std::chrono::steady_clock::time_point end, std::mutex& lock, Totals& totals) {
  fs::path work = fs::temp_directory_path() / ("antwall-fuzz-" + std::to_string(getpid()) + "-" + std::to_string(id));
  std::error_code ec;
  fs::remove_all(work, ec);
  fs::path assets = work / "assets";
  fs::create_directories(work);
  fs::copy(o.assets, assets, fs::copy_options::recursive);
  const std::string inputText = ReadFile(o.input);
  Mutator mutator(o.seed * 1000003u + static_cast<std::uint64_t>(id), dict);
  std::mt19937_64 pick(o.seed * 7919u + static_cast<std::uint64_t>(id));
  for (long n = 0; std::chrono::steady_clock::now() < end; ++n) {
    // One file in eight is the input; one in ten of the rest is swapped for
    // another kind of thing; the others are damaged by their own kind.
    bool onInput = pick() % 8 == 0;
    fs::path rel;
    std::string original, mutated, kind;
    fs::path input = work / "input.json";
    if (onInput) {
      mutated = mutator.Mutate(inputText);
      WriteFile(input, mutated);
    } else {
      rel = files[pick() % files.size()];
      original = ReadFile(assets / rel);
      if (pick() % 10 == 0) {
        kind = kKinds[pick() % kKinds.size()];
        SwapKind(assets / rel, kind);
      } else {
        const std::string ext = rel.extension().string();
        mutated = ext == ".svg"   ? mutator.MutateSvg(original)
                  : ext == ".wav" ? mutator.MutateWav(original)
                                  : mutator.Mutate(original);
        WriteFile(assets / rel, mutated);
      }
      WriteFile(input, inputText);
    }
    Outcome r = Run(o, assets, input, work);
    if (!onInput) Restore(assets / rel, original);

    std::lock_guard<std::mutex> guard(lock);
    totals.cases++;
    if (r.kind == Outcome::Ok) totals.ok++;
    if (r.kind == Outcome::Refused) {
      totals.refused++;
      if (!NamesFileAndPointer(r.log)) {
        totals.unnamed++;
        if (totals.unnamedSamples.size() < 8) {
          // Kept for a look, not a failure: the message should say where.
          fs::path dir = fs::path(o.out) / ("unnamed-" + std::to_string(id) + "-" + std::to_string(n));
          if (onInput) WriteFile(dir / "input.json", mutated);
          else if (!kind.empty())
            WriteFile(dir / "kinds.json", json{{rel.string(), kind}}.dump(1));
          else WriteFile(dir / "assets" / rel, mutated);
          WriteFile(dir / "log.txt", r.log);
          std::string last = r.log.substr(r.log.rfind("antwall:") == std::string::npos ? 0 : r.log.rfind("antwall:"));
          totals.unnamedSamples.push_back((onInput ? std::string("input") : rel.string()) + " -> " +
                                          last.substr(0, 200));
        }
      }
    }
    if (r.kind == Outcome::Crash || r.kind == Outcome::Hang) {
      (r.kind == Outcome::Crash ? totals.crashes : totals.hangs)++;
      std::string sig = Signature(r);
      // Without a sanitizer's report a signal says little: tell them apart by file.
      if (sig == r.detail)
        sig += " after damage to " + (onInput ? std::string("the input") : rel.string()) +
               (kind.empty() ? std::string() : " (made a " + kind + ")");
      if (totals.findings.count(sig)) continue;
      fs::path dir = fs::path(o.out) / ((r.kind == Outcome::Crash ? "crash-" : "hang-") + std::to_string(id) + "-" +
                                        std::to_string(n));
      if (onInput) WriteFile(dir / "input.json", mutated);
      else if (!kind.empty())
        WriteFile(dir / "kinds.json", json{{rel.string(), kind}}.dump(1));
      else WriteFile(dir / "assets" / rel, mutated);
      WriteFile(dir / "log.txt", sig + "\n\n" + r.log);
      totals.findings[sig] = dir;
      std::cout << "found: " << sig << "\n  kept in " << dir.string() << std::endl;
    }
  }
  fs::remove_all(work, ec);
}

int Replay(const Options& o) {
  fs::path work = fs::temp_directory_path() / ("antwall-replay-" + std::to_string(getpid()));
  std::error_code ec;
  fs::remove_all(work, ec);
  fs::create_directories(work);
  fs::copy(o.assets, work / "assets", fs::copy_options::recursive);
  fs::path caseAssets = fs::path(o.replay) / "assets";
  if (fs::exists(caseAssets))
    for (const auto& e : fs::recursive_directory_iterator(caseAssets))
      if (e.is_regular_file())
        fs::copy_file(e.path(), work / "assets" / fs::relative(e.path(), caseAssets),
                      fs::copy_options::overwrite_existing);
  // Files swapped for other kinds of things: {"path under assets": kind}.
  if (fs::path kinds = fs::path(o.replay) / "kinds.json"; fs::exists(kinds)) {
    const json swaps = json::parse(ReadFile(kinds));
    for (const auto& [rel, kind] : swaps.items()) SwapKind(work / "assets" / rel, kind.get<std::string>());
  }
  fs::path input = fs::exists(fs::path(o.replay) / "input.json") ? fs::path(o.replay) / "input.json" : fs::path(o.input);
  Outcome r = Run(o, work / "assets", input, work);
  fs::remove_all(work, ec);
  std::cout << r.log;
  if (r.kind == Outcome::Crash || r.kind == Outcome::Hang) {
    std::cout << "replay: " << r.detail << "\n";
    return 3;
  }
  if (r.kind == Outcome::Refused && !NamesFileAndPointer(r.log)) {
    std::cout << "replay: refused without naming a file and a JSON pointer\n";
    return 4;
  }
  std::cout << "replay: " << (r.kind == Outcome::Ok ? "ran" : "refused with a named file") << "\n";
  return 0;
}

// Reads flags and values in pairs; a flag given twice keeps its last value, and an unknown one
// gives nullopt.
std::optional<Options> Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string f = argv[i], v = argv[i + 1];
    if (f == "--antwall") o.antwall = v;
    else if (f == "--assets") o.assets = v;
    else if (f == "--input") o.input = v;
    else if (f == "--out") o.out = v;
    else if (f == "--replay") o.replay = v;
    else if (f == "--seconds") o.seconds = std::stod(v);
    else if (f == "--jobs") o.jobs = std::stoi(v);
    else if (f == "--seed") o.seed = std::stoull(v);
    else if (f == "--frames") o.frames = std::stoi(v);
    else if (f == "--timeout") o.timeout = std::stod(v);
    else return std::nullopt;
  }
  // argc counts the program name, so an even count means a flag without a value, which the loop
  // above never looked at.
  if (argc % 2 == 0 || o.antwall.empty() || o.assets.empty() || o.input.empty() || (o.out.empty() && o.replay.empty()))
    return std::nullopt;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  auto parsed = Parse(argc, argv);
  if (!parsed) {
    std::cerr << "usage: asset_fuzzer --antwall EXE --assets DIR --input FILE (--out DIR [--seconds S] [--jobs N]\n"
                 "                    [--seed N] [--frames N] [--timeout S] | --replay CASE_DIR)\n";
    return 2;
  }
  const Options& o = *parsed;
  if (!o.replay.empty()) return Replay(o);

  std::vector<fs::path> files;
  std::vector<fs::path> full;
  for (const auto& e : fs::recursive_directory_iterator(o.assets))
    if (e.is_regular_file() && (e.path().extension() == ".json" || e.path().extension() == ".svg" ||
                                e.path().extension() == ".wav" || e.path().extension() == ".png")) {
      files.push_back(fs::relative(e.path(), o.assets));
      if (e.path().extension() == ".json") full.push_back(e.path());
    }
  std::sort(files.begin(), files.end());
  std::vector<std::string> dict = Dictionary(full);
  fs::create_directories(o.out);

  std::mutex lock;
  Totals totals;
  auto end = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                    std::chrono::duration<double>(o.seconds));
  std::vector<std::thread> workers;
  for (int i = 0; i < o.jobs; ++i)
    workers.emplace_back(Worker, std::cref(o), i, std::cref(files), std::cref(dict), end, std::ref(lock),
                         std::ref(totals));
  for (auto& w : workers) w.join();

  std::cout << "fuzz: " << totals.cases << " cases over " << files.size()
            << " files (JSON, SVG, WAV) and the input: " << totals.ok << " ran, " << totals.refused
            << " refused (" << totals.unnamed << " without a file and pointer), " << totals.crashes
            << " crashed, " << totals.hangs << " hung\n";
  for (const auto& s : totals.unnamedSamples) std::cout << "  unnamed: " << s << "\n";
  if (!totals.findings.empty()) {
    std::cout << "fuzz: " << totals.findings.size()
              << " distinct findings; move each kept folder (without log.txt) under tests/fuzz/regressions/\n";
    return 1;
  }
  return 0;
}
