// What Chromium and Firefox put on paper: the page printed to PDF with the print media
// and the page size its style asks for, then read back with poppler's
// pdftotext (the text, laid out as printed) and pdfinfo (the number of pages).
import { execFileSync } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { tempDir } from './browsers.mjs';

export async function printToPdf(page, file) {
  writeFileSync(file, await page.pdf({ preferCSSPageSize: true }));
  return file;
}

export async function printedText(page) {
  const file = await printToPdf(page, join(tempDir('borvanto-print-'), 'print.pdf'));
  const text = execFileSync('pdftotext', ['-layout', '-enc', 'UTF-8', file, '-'], { encoding: 'utf8' });
  const info = execFileSync('pdfinfo', [file], { encoding: 'utf8' });
  return { text, pages: Number(/^Pages:\s+(\d+)/m.exec(info)[1]), file };
}
