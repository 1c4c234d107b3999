// Prints a Lighthouse report's scores and every audit that did not pass in
// the categories run, as bench/web/lighthouse.sh shows them.
//   node bench/web/lighthouse-summary.mjs REPORT.json [LABEL]
import { readFileSync } from 'node:fs';

const [file, label = file] = process.argv.slice(2);
const report = JSON.parse(readFileSync(file, 'utf8'));
const scores = Object.values(report.categories).map((c) => `${c.title} ${Math.round(c.score * 100)}`);
console.log(`${label}: ${scores.join(', ')}`);
// An audit fails when it is scored and short of full marks; metrics are
// shown with their values, whatever their weight in the score.
const seen = new Set();
for (const category of Object.values(report.categories)) {
  for (const ref of category.auditRefs) {
    const audit = report.audits[ref.id];
    if (seen.has(ref.id) || audit.score === null || audit.score >= 1) continue;
    if (!['binary', 'numeric', 'metricSavings'].includes(audit.scoreDisplayMode)) continue;
    seen.add(ref.id);
    const value = audit.displayValue ? ` (${audit.displayValue})` : '';
    console.log(`  not passed in ${category.title}: ${audit.id} "${audit.title}" score ${audit.score}${value}, weight ${ref.weight}`);
  }
}
for (const warning of report.runWarnings || []) console.log(`  warning: ${warning}`);
