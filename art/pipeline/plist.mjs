// Writes XML property lists: objects become dictionaries and everything else is text, unless it is typed.

class Typed {
  constructor(tag, value) {
    this.tag = tag;
    this.value = value;
  }
}

export const integer = (value) => new Typed("integer", value);
export const real = (value) => new Typed("real", value);

const escape = (text) => String(text).replaceAll("&", "&amp;").replaceAll("<", "&lt;").replaceAll(">", "&gt;");

function element(value, indent) {
  if (value instanceof Typed) return `${indent}<${value.tag}>${value.value}</${value.tag}>\n`;
  if (typeof value !== "object") return `${indent}<string>${escape(value)}</string>\n`;
  const entries = Object.keys(value)
    .sort()
    .map((key) => `${indent}\t<key>${escape(key)}</key>\n${element(value[key], `${indent}\t`)}`);
  return `${indent}<dict>\n${entries.join("")}${indent}</dict>\n`;
}

export function plist(dictionary) {
  return `<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">\n${element(dictionary, "")}</plist>\n`;
}
