// Runs jobs in parallel, one process each, unless the cache already has their result.
import { fork } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { ART_ROOT } from "./paths.mjs";

function runInWorker({ job, input, folder }) {
  return new Promise((resolve) => {
    const worker = fork(path.join(ART_ROOT, "pipeline/worker.mjs"));
    let outcome = { failure: "the worker stopped without an answer" };
    worker.once("message", (answer) => (outcome = answer));
    worker.once("close", () => resolve(outcome.failure));
    worker.send({ job, input, folder });
  });
}

/** tasks: { label, job, input, folder }. Throws with the label of every task that failed. */
export async function runJobs(tasks) {
  const waiting = tasks.filter((task) => !fs.existsSync(task.folder));
  const failures = [];
  const lane = async () => {
    for (let task = waiting.shift(); task; task = waiting.shift()) {
      const started = performance.now();
      const failure = await runInWorker(task);
      if (failure) failures.push(`${task.label}: ${failure}`);
      else console.log(`art: ${task.label} (${((performance.now() - started) / 1000).toFixed(1)} s)`);
    }
  };
  await Promise.all(Array.from({ length: os.cpus().length || 1 }, lane));
  if (failures.length > 0) throw new Error(failures.join("\n"));
}
