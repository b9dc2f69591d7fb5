// The files part's jobs and their workers (files_worker.js): a worker started when a job or the
// key's advice needs it and again after a job failed or was cancelled, each job numbered and
// every message between them naming its job, the page reading a file for a worker that may not,
// and the result stored as it comes; a large decrypt kept on the page runs in slices on several
// workers at once (slices.js).
'use strict';

// Where the result goes: kept on the page as blobs a chunk, or written to a file as it comes.
class ResultStore {
  constructor(writer) {
    this.writer = writer;
    this.blobs = [];
    this.held = 0;
    this.mostHeld = 0;
    this.queue = Promise.resolve();
    this.failure = null;
  }

  // Stores `chunk` after those before it, then hands its memory back to job `id`'s worker.
  take(chunk, from, id) {
    this.held += chunk.length;
    this.mostHeld = Math.max(this.mostHeld, this.held);
    this.queue = this.queue.then(async () => {
      if (this.failure === null) {
        try {
          if (this.writer) {
            await this.writer.write(chunk);
          } else {
            this.blobs.push(new Blob([chunk]));
          }
        } catch (error) {
          this.failure = error;
        }
      }
      this.held -= chunk.length;
      from.postMessage({ job: id, stored: chunk.buffer }, [chunk.buffer]);
    });
  }

  async stored() {
    await this.queue;
    if (this.failure !== null) {
      throw this.failure;
    }
  }

  async discard() {
    this.blobs = [];
    if (this.writer) {
      await this.writer.abort().catch(() => {});
    }
  }
}

// One worker of the files part, and the job it runs. `showAdvice(advice)` shows its advice on a
// key.
class JobWorker {
  constructor(source, showAdvice) {
    JobWorker.started = (JobWorker.started || 0) + 1;
    this.address = URL.createObjectURL(new Blob([source], { type: 'text/javascript' }));
    this.thread = new Worker(this.address,
      { name: `qvx-files-${Date.now()}-${JobWorker.started}` });
    this.current = null;  // the job running: {id, heard, pump}
    this.ended = false;
    this.thread.onmessage = ({ data }) => {
      if (data.holding) {
        this.watch(data.holding);
      } else if (data.advice) {
        showAdvice(data.advice);
      } else if (this.current && (data.job === this.current.id || data.job === null)) {
        // A message of a job that has ended is dropped: nothing of it reaches the next.
        this.current.heard(data);
      }
    };
    this.thread.onerror = (event) => {
      event.preventDefault();
      this.hear({ failed: event.message || 'the worker stopped' });
    };
    this.thread.onmessageerror = () => this.hear({ failed: 'a message could not be read' });
  }

  hear(data) {
    if (this.current) {
      this.current.heard(data);
    }
  }

  // The worker holds a lock named as it is for its life: the page is given the same lock once it
  // has ended, which, while it is still the page's worker, it did without a word.
  watch(name) {
    navigator.locks.request(name, () => {
      if (!this.ended) {
        this.end();
        this.hear({ failed: 'the worker ended without a result' });
      }
    }).catch(() => {});
  }

  end() {
    if (!this.ended) {
      this.ended = true;
      this.thread.terminate();
      URL.revokeObjectURL(this.address);
    }
  }

  advise(key) { this.thread.postMessage({ advise: key }); }

  // Runs job `id` ({command, key, name, wrap, source, chunkSize, budget, copySize}, and
  // budgetSize, the input's size that the budget is for, where the source is a slice of it), its
  // result into `store`, `progress(done, total)` told as it reads; resolves with the message that
  // ended it: {done}, {tooLarge}, {failed} or {cancelled}. However it ends, its input is given
  // up: no piece of it is read or sent again.
  async run(job, id, store, progress) {
    const thread = this.thread;
    const running = { id, heard: null, pump: null };
    this.current = running;
    try {
      return await new Promise((resolve) => {
        running.heard = (data) => {
          if (data.progress) {
            progress(data.progress.done, data.progress.total);
          } else if (data.chunk) {
            store.take(data.chunk, thread, running.id);
          } else if (data.read) {
            // This worker may not read the page's files: the page reads them for it.
            running.pump = running.pump || new PiecePump(job.source, (message, transfer) =>
              thread.postMessage({ ...message, job: running.id }, transfer));
            running.pump.give(data.read);
          } else if (data.readEnd) {
            if (running.pump) {
              running.pump.stop();
            }
          } else {
            running.heard = () => {};
            resolve(data);
          }
        };
        thread.postMessage({ run: { ...job, id, probe: new Blob(['q']) } });
      });
    } finally {
      if (running.pump) {
        running.pump.stop();
      }
      if (this.current === running) {
        this.current = null;
      }
    }
  }

  // Ends the job running at once, as cancelled.
  cancel() { this.hear({ cancelled: true }); }
}

// `showAdvice(advice)` shows the workers' advice on a key.
function createJobs({ showAdvice }) {
  const workerSource = () => byId('qvx-files-worker').textContent;
  // The first worker runs every job and gives the advice; the others join it for the slices of
  // a decrypt.
  const workers = [];
  let jobs = 0;
  let running = null;  // the job running: {cancelled}

  // The first `count` workers, started where they are not running.
  function workersFor(count) {
    for (let k = 0; k < count; k += 1) {
      if (!workers[k] || workers[k].ended) {
        workers[k] = new JobWorker(workerSource(), showAdvice);
      }
    }
    return workers.slice(0, count);
  }
  function endWorkers() {
    for (const worker of workers.splice(0)) {
      worker.end();
    }
  }

  return {
    advise(key) { workersFor(1)[0].advise(key); },
    // Runs one job (as JobWorker.run) and resolves as it does. A decrypt whose result is kept
    // on the page runs in slices where it is large enough, and whole where the slices cannot
    // give what the whole row gives.
    async run(job, store, progress) {
      running = { cancelled: false };
      const thisJob = running;
      try {
        const slices = store.writer ? 0 : sliceCount(job);
        if (slices >= 2) {
          const heard = await decryptInSlices(job, store, progress, {
            workers: workersFor(slices),
            nextId: () => { jobs += 1; return jobs; },
            cancelled: () => thisJob.cancelled,
          });
          if (heard !== null) {
            return heard;
          }
          // Those workers may still be busy with slices given up: the job runs afresh.
          endWorkers();
        }
        jobs += 1;
        return await workersFor(1)[0].run(job, jobs, store, progress);
      } finally {
        running = null;
      }
    },
    // Ends the job running at once, as cancelled, on every worker it runs on.
    cancel() {
      if (running) {
        running.cancelled = true;
        for (const worker of workers) {
          worker.cancel();
        }
      }
    },
    // Gives up the workers, after a job that failed or was cancelled: the next starts afresh.
    endWorker: endWorkers,
  };
}
