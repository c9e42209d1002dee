// Lists the emoji whose names match, without their skin-tone variants (-light, -medium, -dark ...).
//   node art/find-emoji.mjs REGEX...
import { emojiNames } from "./kit/emoji-store.mjs";

const pattern = new RegExp(process.argv.slice(2).join("|"));
const names = new Set(emojiNames());
const isVariant = (name) => {
  const plain = name.replace(/(-medium)?-(light|medium|dark)$/, "");
  return plain !== name && names.has(plain);
};
console.log([...names].filter((name) => pattern.test(name) && !isVariant(name)).join(" "));
