// eslint over the page (web/), its browser tests (tests/web/) and benchmarks
// (bench/web/): the recommended rules, every name declared where it is used
// (no-undef) and every declared name used (no-unused-vars). The page's files
// are ES modules in a browser; the build's, the tests' and the benchmarks'
// scripts run under node and hand functions to the browser, so they know both.
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['**/node_modules/**'] },
  js.configs.recommended,
  {
    languageOptions: { ecmaVersion: 2022, sourceType: 'module' },
    linterOptions: { reportUnusedDisableDirectives: 'error' },
    rules: {
      'no-undef': 'error',
      'no-unused-vars': ['error', { caughtErrors: 'none' }],
    },
  },
  {
    files: ['web/page/**/*.js'],
    languageOptions: { globals: { ...globals.browser, BorVantoCore: 'readonly' } },
  },
  {
    files: ['web/service-worker.js'],
    languageOptions: { sourceType: 'script', globals: globals.serviceworker },
  },
  {
    files: ['web/*.mjs', 'web/lint/*.mjs', 'src/page/*.mjs', 'tests/web/**/*.mjs', 'bench/web/**/*.mjs'],
    languageOptions: { globals: { ...globals.node, ...globals.browser } },
  },
];
