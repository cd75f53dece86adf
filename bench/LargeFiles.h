#pragma once

// Large unit files for the benchmarks, written straight to disk as element
// strings (header, value), so that making a 300 MB file holds no element list
// in memory.
#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

namespace largefiles {

class RawWriter {
public:
    explicit RawWriter(const std::string& path) : file(std::fopen(path.c_str(), "wb")) {}
    ~RawWriter() {
        if (file) std::fclose(file);
    }
    RawWriter(const RawWriter&) = delete;
    RawWriter& operator=(const RawWriter&) = delete;

    bool ok() const { return file != nullptr; }

    void String(const char* text, size_t length) {
        const unsigned char count[4] = {static_cast<unsigned char>(length), static_cast<unsigned char>(length >> 8),
                                        static_cast<unsigned char>(length >> 16),
                                        static_cast<unsigned char>(length >> 24)};
        std::fwrite(count, 1, 4, file);
        if (length) std::fwrite(text, 1, length, file);
    }
    void String(const std::string& text) { String(text.data(), text.size()); }
    // As FileDB writes an element: the header, then the value (a marker's empty).
    void Element(const std::string& name, const std::string& value) {
        String("[ELEMENT_BEGIN] " + name + "\n");
        String(value);
    }

    // A value of `length` bytes of 'a' and a final line feed, written in
    // pieces.
    void LongElement(const std::string& name, size_t length) {
        String("[ELEMENT_BEGIN] " + name + "\n");
        const size_t total = length + 1;
        const unsigned char count[4] = {static_cast<unsigned char>(total), static_cast<unsigned char>(total >> 8),
                                        static_cast<unsigned char>(total >> 16),
                                        static_cast<unsigned char>(total >> 24)};
        std::fwrite(count, 1, 4, file);
        const std::string piece(1 << 20, 'a');
        for (size_t left = length; left;) {
            const size_t n = left < piece.size() ? left : piece.size();
            std::fwrite(piece.data(), 1, n, file);
            left -= n;
        }
        std::fputc('\n', file);
    }

    // One item with every key of the layout; `word` makes its texts its own.
    void Item(const std::string& word, const std::string& thai) {
        Element("BEGINELEMENTDATA", "");
        Element("THAI_STRING", thai + "\n");
        Element("ENGLISH_PHONICS", "sa-" + word + "\n");
        Element("ENGLISH_DEFINITION", word + "\n");
        Element("ENGLISH_NOTES", "a note\n");
        Element("PRONOUNCIATION_FILE", word + ".wav\n");
        Element("ENDELEMENTDATA", "");
    }

private:
    std::FILE* file;
};

inline const std::string kThai = "\xE0\xB8\xAA\xE0\xB8\xA7\xE0\xB8\xB1";  // three Thai letters

// `items` items in chapters of `perChapter`, numbered from 1.
inline void WriteChapters(RawWriter& out, long items, long perChapter) {
    long chapter = 0;
    for (long i = 0; i < items; ++i) {
        if (i % perChapter == 0) {
            ++chapter;
            out.Element("CHAPTER_NUMBER", std::to_string(chapter) + "\n");
            out.Element("CHAPTER_NAME", "Chapter " + std::to_string(chapter) + "\n");
            out.Element("CHAPTER_NOTES", "Some notes about this chapter, a line or two long.\n");
        }
        out.Item("w" + std::to_string(i), kThai + std::to_string(i % 100));
    }
}

// A unit of `items` items in chapters of `perChapter`; returns the number of
// its last chapter.
inline long WriteUnit(const std::string& path, long items, long perChapter, size_t nameLength = 0) {
    RawWriter out(path);
    out.Element("UNIT_NUMBER", "1\n");
    if (nameLength)
        out.LongElement("UNIT_NAME", nameLength);
    else
        out.Element("UNIT_NAME", "A large unit\n");
    WriteChapters(out, items, perChapter);
    return (items + perChapter - 1) / perChapter;
}

// The process's peak resident memory since the last ResetPeak, in bytes.
inline long ReadStatus(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string wanted = std::string(key) + ":";
    while (std::getline(status, line))
        if (line.compare(0, wanted.size(), wanted) == 0) return std::stol(line.substr(wanted.size())) * 1024;
    return 0;
}

// Returns the resident memory now, and makes the peak start from it.
inline long ResetPeak() {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return ReadStatus("VmRSS");
}

inline long PeakSince(long base) { return ReadStatus("VmHWM") - base; }

}  // namespace largefiles
