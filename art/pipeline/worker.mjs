// The process that runs one job and publishes its cache entry.
import { publishFolder } from "./paths.mjs";

process.once("message", async ({ job, input, folder }) => {
  let failure = null;
  try {
    const { run } = await import(`./${job}`);
    await publishFolder(folder, (draft) => run(input, draft));
  } catch (error) {
    failure = error.name === "Error" ? error.message : error.stack;
  }
  process.send({ failure }, () => process.exit());
});
