// The files part of the page: a one-shot command run on the page's text or file as its worker
// hands the input over, a piece a call, so that the worker reads the next piece, and writes the
// result where it goes, between calls. The worker calls qvx_job_start, qvx_job_feed,
// qvx_job_finish and qvx_job_whole (exported by the build), with numbers only: texts and bytes
// cross through the page's bridge into the module's heap, never its stack.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "browser/browser_page.hpp"
#include "cipher/code_table.hpp"
#include "dialogue/lost_bytes.hpp"
#include "io/console_output.hpp"
#include "io/visible_text.hpp"
#include "one_shot/guess.hpp"
#include "one_shot/key_argument.hpp"
#include "one_shot/one_shot.hpp"

namespace {

// Bytes of a result shown on the page.
constexpr std::size_t shown_size = std::size_t{64} << 10U;

// The result: to the page as it comes, its first shown_size bytes kept to be shown at the end.
class ResultSink final : public qvx::ByteSink {
public:
    qvx::Transfer write(const char* bytes, std::size_t size) override {
        head_.append(bytes, std::min(size, shown_size - head_.size()));
        qvx::hand_page_result({bytes, size});
        return {size, {}};
    }

    [[nodiscard]] const std::string& head() const noexcept { return head_; }

private:
    std::string head_;
};

// The input as the worker hands it over: only the bytes handed so far are read, and its end is
// the end only once the worker has said so.
class HandedInput final : public qvx::ByteSource {
public:
    void hand(std::size_t size) noexcept { pending_ += size; }
    void end() noexcept { ended_ = true; }
    void fail() noexcept { failed_ = true; }
    [[nodiscard]] bool holds_any() const noexcept { return pending_ != 0; }

    qvx::Transfer read(char* bytes, std::size_t capacity) override {
        if (pending_ == 0) {
            if (failed_) {
                return {0, std::make_error_code(std::errc::io_error)};
            }
            return {};
        }
        const qvx::Transfer got = qvx::read_page_piece(bytes, std::min(capacity, pending_));
        pending_ -= std::min(got.count, pending_);
        return got;
    }

private:
    std::size_t pending_ = 0;
    bool ended_ = false;
    bool failed_ = false;
};

// A job: a one-shot command, or the search for a row's key, which reads the row as decrypt does
// under a key that adds nothing, into a finder instead of a result.
struct Job {
    explicit Job(const qvx::OneShot& job)
        : one_shot(job), finds_key(false), run(one_shot, input, result, errors) {}
    // A search for the key of the input named `name`.
    explicit Job(std::string name)
        : one_shot(qvx::key_search_reading(std::move(name), 1, counts)),
          finds_key(true),
          run(one_shot, kept, values, errors) {}

    qvx::ByteCounts counts{};  // of the row's numbers' low 8 bits, when finding
    qvx::OneShot one_shot;
    bool finds_key;
    HandedInput input;
    qvx::KeptStart kept{input};
    ResultSink result;
    qvx::KeyFinder finder;
    qvx::FinderSink values{finder};
    qvx::PageSink errors{qvx::hand_page_errors};
    qvx::OneShotRun run;
    bool over = false;
    bool whole = false;
};

// The keys listed for the page: a line each, tab-separated: the key, its share of the
// likelihood, 1 where the row names it exactly, 1 where its text reads as text, and its text's
// start.
constexpr std::size_t keys_listed = 5;

std::unique_ptr<Job> job;

// Steps the job while what it has been handed lasts; false once it is over.
bool step_while_handed(Job& running) {
    while (!running.over && (!running.run.needs_input() || running.input.holds_any())) {
        running.over = !running.run.step();
    }
    return !running.over;
}

}  // namespace

// Starts `qvx encrypt KEY` (`command` 0), `qvx decrypt KEY` (1) with the page's key field and the
// input's name (texts 0 and 1 of the page's job), the row's lines at most `wrap` wide (0: one
// row), or `qvx guess` (2), which takes no key. 0 when it has started; 2 when the key is refused,
// which the page's errors then say.
extern "C" int qvx_job_start(int command, int wrap) {
    job.reset();
    if (command == 2) {
        job = std::make_unique<Job>(qvx::page_job_text(1));
        return 0;
    }
    qvx::OneShot one_shot;
    one_shot.input = qvx::page_job_text(1);
    // The page has no environment, files or descriptors to name a key by.
    const qvx::KeyReading reading =
        qvx::read_key_argument(qvx::page_job_text(0), qvx::KeySources{});
    if (!reading.key) {
        qvx::hand_page_errors("qvx: " + reading.refusal + "\n");
        return 2;
    }
    one_shot.command = command == 1 ? qvx::OneShotCommand::decrypt : qvx::OneShotCommand::encrypt;
    one_shot.key = *reading.key;
    one_shot.key_spaced = reading.spaced;
    one_shot.wrap = wrap > 0 ? static_cast<std::size_t>(wrap) : 0;
    job = std::make_unique<Job>(one_shot);
    return 0;
}

// Says, as a key is typed, which bytes the page's key field (text 0) keeps: the advice goes to the
// page as shown text and 0 is returned, or the refusal to its errors and 2.
extern "C" int qvx_key_advice() {
    const qvx::KeyReading reading =
        qvx::read_key_argument(qvx::page_job_text(0), qvx::KeySources{});
    if (!reading.key) {
        qvx::hand_page_errors("qvx: " + reading.refusal);
        return 2;
    }
    qvx::hand_page_shown(qvx::kept_bytes_advice(*reading.key, reading.spaced));
    return 0;
}

// The most bytes the started job's result can have for an input of `size` bytes: under its key,
// the longest code text of any byte (digits and the space or line end after them) a byte, and a
// line end; for decrypt, a byte for every number, which takes a digit and a blank at least. A
// double, as the worker's sizes are: exact up to 2^53.
extern "C" double qvx_job_largest_result(double size) {
    if (!job || job->finds_key) {
        return 0;
    }
    if (job->one_shot.command == qvx::OneShotCommand::decrypt) {
        return std::ceil(size / 2) + 1;
    }
    const qvx::CodeTable table = qvx::make_code_table(job->one_shot.key);
    const auto longest =
        std::max_element(table.begin(), table.end(), [](const auto& one, const auto& other) {
            return one.size < other.size;
        })->size;
    return size * longest + 1;
}

// The worker has the next `size` bytes of the input for the job to read (through the bridge's
// piece); with `last`, they are all there is. Every piece but the last holds at least 4 bytes,
// so that a byte order mark is seen whole. A negative size says the input could not be read.
// 1 while the job wants more input; 0 once it is over (its output failed or a stray byte stopped
// it), when the worker reads no more.
extern "C" int qvx_job_feed(int size, int last) {
    if (!job) {
        return 0;
    }
    if (size < 0) {
        job->input.fail();
        last = 1;
    } else {
        job->input.hand(static_cast<std::size_t>(size));
    }
    if (step_while_handed(*job) && last != 0) {
        job->input.end();
        while (job->run.step()) {
        }
        job->over = true;
    }
    return job->over ? 0 : 1;
}

// Ends the job: what is left of its result, then its note or error, and the first bytes of the
// result shown as a terminal shows them (controls visible, line feeds as line breaks). Returns the
// exit status.
extern "C" int qvx_job_finish() {
    if (!job) {
        return 1;
    }
    int status = job->run.finish();
    job->whole = job->run.whole();
    if (job->finds_key) {
        job->finder.add_counts(job->counts);
        if (job->finder.count() == 0) {
            if (status == 0) {
                qvx::hand_page_errors(qvx::no_numbers_line(job->one_shot.input));
            }
            return 1;
        }
        const std::vector<qvx::FoundKey> found =
            qvx::likeliest_keys(job->finder, job->kept.start(), keys_listed, /*utf8=*/true);
        std::string listed;
        for (const qvx::FoundKey& key : found) {
            listed += key.key + "\t" + std::to_string(key.confidence) + "\t" +
                      (key.exact ? "1" : "0") + "\t" + (key.text_like ? "1" : "0") + "\t" +
                      key.preview + "\n";
        }
        qvx::hand_page_shown(listed);
        return qvx::guess_status(status, job->finder, found);
    }
    qvx::PageSink shown(qvx::hand_page_shown);
    qvx::ConsoleOutput out(shown);
    qvx::VisibleText text(/*utf8=*/true, /*line_breaks=*/true);
    text.write(out, job->result.head());
    text.finish(out);
    out.flush();
    return status;
}

// 1 when the finished job's result is all its input gives, 0 when an error cut it short.
extern "C" int qvx_job_whole() { return job && job->whole ? 1 : 0; }
