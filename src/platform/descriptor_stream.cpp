// The process's standard descriptors as a byte source and sinks, read and written directly.
#include "system/descriptor_stream.hpp"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <limits>
#include <system_error>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "platform/windows/windows_console.hpp"
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace qvx {

namespace {

#if defined(_WIN32)
// Binary mode keeps the C runtime from turning CR LF into a line feed or taking Ctrl-Z for the end
// of the file, so the bytes arrive as stored.
int open_for_reading(const std::string& path) { return _open(path.c_str(), _O_RDONLY | _O_BINARY); }
void close_descriptor(int descriptor) { _close(descriptor); }
long read_descriptor(int descriptor, char* bytes, std::size_t capacity) {
    // _read reports its count as an int, so a larger request is cut to INT_MAX; the caller sees a
    // short read and asks again for the rest.
    return _read(descriptor, bytes, static_cast<unsigned>(capacity < INT_MAX ? capacity : INT_MAX));
}
long write_descriptor(int descriptor, const char* bytes, std::size_t size) {
    return _write(descriptor, bytes, static_cast<unsigned>(size < INT_MAX ? size : INT_MAX));
}
#else
// O_CLOEXEC keeps the descriptor out of any program this process might exec.
int open_for_reading(const std::string& path) { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC); }
void close_descriptor(int descriptor) { ::close(descriptor); }
long read_descriptor(int descriptor, char* bytes, std::size_t capacity) {
    // POSIX leaves requests above SSIZE_MAX to the implementation, as their count would not fit
    // the signed result, hence the cap.
    return ::read(descriptor, bytes, capacity < SSIZE_MAX ? capacity : SSIZE_MAX);
}
long write_descriptor(int descriptor, const char* bytes, std::size_t size) {
    return ::write(descriptor, bytes, size < SSIZE_MAX ? size : SSIZE_MAX);
}
#endif

// Calls `transfer` until it is not interrupted by a signal, and says what it moved.
template <class Call>
Transfer transfer_retrying(Call transfer) {
    for (;;) {
        const long count = transfer();
        // Zero counts as success too: for a read with room for bytes it means the end of input, so
        // callers must tell it from an error by the empty error code.
        if (count >= 0) {
            return {static_cast<std::size_t>(count), {}};
        }
        // errno still belongs to the failed call only because nothing else runs in between; keep
        // it that way when adding code here.
        if (errno != EINTR) {
            return {0, std::error_code(errno, std::generic_category())};
        }
    }
}

// A file opened for reading, closed with the source.
class FileSource final : public DescriptorSource {
public:
    explicit FileSource(int descriptor) : DescriptorSource(descriptor) {}
    // A copy would close the same descriptor twice, and by the second time the number could belong
    // to another open file.
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;
    // Runs before the base class lets go of its Positioned, which is harmless: that object only
    // remembers the descriptor's number and does nothing with it when destroyed.
    ~FileSource() override { close_descriptor(*descriptor()); }
};

}  // namespace

// Positioned reads of a regular file, from the descriptor's offset when first asked. Only where
// offsets have 64 bits, so that any file's places fit.
class DescriptorSource::Positioned final : public PositionedSource {
public:
#if !defined(_WIN32)
    // Gives null for whatever cannot be read by position, such as a pipe, a terminal or a failed
    // fstat; the caller then has to read in sequence.
    static std::unique_ptr<Positioned> of(int descriptor) {
        if constexpr (sizeof(off_t) < sizeof(std::uint64_t)) {
            return nullptr;
        } else {
            struct stat status {};
            if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
                return nullptr;
            }
            // Asking for the current offset moves nothing. It becomes place 0 of this source, so
            // input already partly consumed goes on from where it stands.
            const off_t start = ::lseek(descriptor, 0, SEEK_CUR);
            if (start < 0) {
                return nullptr;
            }
            // The constructor is private, which std::make_unique could not reach.
            return std::unique_ptr<Positioned>(
                new Positioned(descriptor, static_cast<std::uint64_t>(start)));
        }
    }

    // Offsets count from start_: with a start of 100, offset 50 reads at byte 150 of the file.
    // pread leaves the descriptor's own offset alone, so these reads do not disturb read().
    Transfer read_at(std::uint64_t offset, char* bytes, std::size_t capacity) override {
        // Past the largest offset there is nothing to read.
        if (offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()) - start_) {
            return {0, {}};
        }
        const auto place = static_cast<off_t>(start_ + offset);
        return transfer_retrying([&] {
            return ::pread(descriptor_, bytes, capacity < SSIZE_MAX ? capacity : SSIZE_MAX, place);
        });
    }

    // Moves the descriptor's own offset, which read_at never does, so that a later read()
    // continues after the bytes taken by position.
    void read_up_to(std::uint64_t offset) override {
        // Subtracting start_ from the limit, rather than adding it to offset, keeps the test
        // itself from overflowing; start_ is never negative or above that limit.
        if (offset <= static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()) - start_) {
            ::lseek(descriptor_, static_cast<off_t>(start_ + offset), SEEK_SET);
        }
    }

private:
    Positioned(int descriptor, std::uint64_t start) : descriptor_(descriptor), start_(start) {}

    int descriptor_;
    std::uint64_t start_;
#else
    static std::unique_ptr<Positioned> of(int /*descriptor*/) { return nullptr; }

    Transfer read_at(std::uint64_t /*offset*/, char* /*bytes*/, std::size_t /*capacity*/) override {
        return {0, std::make_error_code(std::errc::not_supported)};
    }
    void read_up_to(std::uint64_t /*offset*/) override {}
#endif
};

DescriptorSource::DescriptorSource(int descriptor) : descriptor_(descriptor) {}

// Defined here, where Positioned is a complete type, as deleting one through its owning pointer
// requires.
DescriptorSource::~DescriptorSource() = default;

PositionedSource* DescriptorSource::positioned() {
    // A null answer is remembered as well, so a pipe is examined once. The first call also fixes
    // the start: bytes taken by read() before it lie outside the positioned source, and later
    // reads do not shift it.
    if (!asked_) {
        asked_ = true;
        positioned_ = Positioned::of(descriptor_);
    }
    return positioned_.get();
}

bool standard_output_is_open() {
#if defined(_WIN32)
    // -2 is a descriptor with no stream behind it, as a console program without one has.
    const intptr_t handle = _get_osfhandle(1);
    return handle != -1 && handle != -2;
#else
    // F_GETFD changes nothing and fails with EBADF on a closed descriptor; any other failure still
    // counts as open.
    return fcntl(STDOUT_FILENO, F_GETFD) != -1 || errno != EBADF;
#endif
}

// True when writing to the output would change input still to be read, as when a file is appended
// to itself. An input without a descriptor, or files that cannot be examined, give false.
bool reads_own_output(const ByteSource& input, int output) {
    const std::optional<int> read = input.descriptor();
    if (!read) {
        return false;
    }
#if defined(_WIN32)
    // As elsewhere: the same file, with bytes left to read.
    const auto handle_of = [](int descriptor) {
        return reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    };
    BY_HANDLE_FILE_INFORMATION in{};
    BY_HANDLE_FILE_INFORMATION out{};
    const HANDLE written = handle_of(output);
    if (written == INVALID_HANDLE_VALUE || GetFileType(written) != FILE_TYPE_DISK ||
        GetFileInformationByHandle(handle_of(*read), &in) == 0 ||
        GetFileInformationByHandle(written, &out) == 0) {
        return false;
    }
    const std::int64_t size =
        static_cast<std::int64_t>((std::uint64_t{in.nFileSizeHigh} << 32U) | in.nFileSizeLow);
    // Volume and file index together identify a file, whatever path or handle it was opened by.
    return in.dwVolumeSerialNumber == out.dwVolumeSerialNumber &&
           in.nFileIndexHigh == out.nFileIndexHigh && in.nFileIndexLow == out.nFileIndexLow &&
           _lseeki64(*read, 0, SEEK_CUR) < size;
#else
    struct stat in {};
    struct stat out {};
    if (::fstat(*read, &in) != 0 || ::fstat(output, &out) != 0 || !S_ISREG(out.st_mode) ||
        in.st_dev != out.st_dev || in.st_ino != out.st_ino) {
        return false;
    }
    // Whatever the output's place, writing there while bytes are left to read meets the reads.
    const off_t place = ::lseek(*read, 0, SEEK_CUR);
    // With a size of 10, a place of 0 to 9 leaves bytes to read and gives true; at 10 the input is
    // used up, so the same file does no harm. A failed lseek gives -1 and so false.
    return place >= 0 && place < in.st_size;
#endif
}

// On success the returned source owns the descriptor and error is cleared; on failure the result
// is null and error holds the reason.
std::unique_ptr<ByteSource> open_file(const std::string& path, std::error_code& error) {
    int descriptor = -1;
    do {
        descriptor = open_for_reading(path);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) {
        error = std::error_code(errno, std::generic_category());
        return nullptr;
    }
    error.clear();
    return std::make_unique<FileSource>(descriptor);
}

// The sources and sinks here borrow descriptors 0, 1 and 2; unlike FileSource, they do not close
// them through this code.
StandardStreams open_standard_streams() {
    StandardStreams streams;
#if defined(_WIN32)
    if (is_console(0)) {
        streams.input = std::make_unique<ConsoleSource>(0);
    } else {
        // Piped or redirected input is taken byte for byte, without line end translation and
        // without ending at a Ctrl-Z byte.
        _setmode(0, _O_BINARY);
        streams.input = std::make_unique<DescriptorSource>(0);
    }
    const auto sink = [](int descriptor) -> std::unique_ptr<ByteSink> {
        if (is_console(descriptor)) {
            return std::make_unique<ConsoleSink>(descriptor);
        }
        return std::make_unique<DescriptorSink>(descriptor);
    };
    streams.output = sink(1);
    streams.errors = sink(2);
    streams.output_is_terminal = is_console(1);
    if (!streams.output_is_terminal) {
        // Decrypted text reaches a file or a pipe byte for byte; the program's own lines keep
        // the line ends of Windows text.
        _setmode(1, _O_BINARY);
        streams.output_line_end = "\r\n";
    }
#else
    streams.input = std::make_unique<DescriptorSource>(0);
    streams.output = std::make_unique<DescriptorSink>(1);
    streams.errors = std::make_unique<DescriptorSink>(2);
    streams.output_is_terminal = isatty(1) != 0;
#endif
    return streams;
}

Transfer DescriptorSource::read(char* bytes, std::size_t capacity) {
    return transfer_retrying([&] { return read_descriptor(descriptor_, bytes, capacity); });
}

// One successful write may take fewer bytes than size, for instance on a pipe; the count tells the
// caller where to go on.
Transfer DescriptorSink::write(const char* bytes, std::size_t size) {
    return transfer_retrying([&] { return write_descriptor(descriptor_, bytes, size); });
}

}  // namespace qvx
