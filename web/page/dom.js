/// The element of the page with this id.
export const $ = (id) => document.getElementById(id);
